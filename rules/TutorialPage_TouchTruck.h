#pragma once

#include "rules/TutorialPage.h"

// Moves the camera to the truck and completes when loading starts ("TruckLoadStart").
class TutorialPage_TouchTruck : public TutorialPage {
public:
    void OnPlay() override;

protected:
    const char* CompleteMessage() const override;
};
