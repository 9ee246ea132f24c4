#pragma once

#include "rules/TutorialPage.h"

// Moves the camera to the pachinko factory and completes when the game starts ("PachinkoGameStart").
class TutorialPage_TouchPachinko : public TutorialPage {
public:
    void OnPlay() override;

protected:
    const char* CompleteMessage() const override;
};
