#pragma once

#include "rules/TutorialPage.h"

// Moves the camera to the staff the row names and completes when a staff is touched ("OnTouchStaff"). Without its focus target the camera stays.
class TutorialPage_TouchStaff : public TutorialPage {
public:
    void OnPlay() override;

protected:
    const char* CompleteMessage() const override;
};
