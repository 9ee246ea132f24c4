#pragma once

#include "rules/TutorialPage.h"

// Moves the camera to the dismantle factory and completes on the focus button ("OnClickFocusButton"). The table
// calls it "DismantleFactoryLvUp".
class TutorialPage_DiamantleFactoryLvUp : public TutorialPage {
public:
    void OnPlay() override;

protected:
    const char* CompleteMessage() const override;
};
