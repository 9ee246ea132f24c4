#pragma once

#include "rules/TutorialPage.h"

// Moves the camera to the manager slot the row names and completes on the focus button ("OnClickFocusButton"). Without its focus target the camera stays.
class TutorialPage_TouchManagerSlot : public TutorialPage {
public:
    void OnPlay() override;

protected:
    const char* CompleteMessage() const override;
};
