#pragma once

#include "rules/TutorialPage.h"

// Runs the game at double speed until the truck arrives ("ArrivedTruck"); the speed is back to normal when the
// page ends, however it ends.
class TutorialPage_WaitTruck : public TutorialPage {
public:
    static constexpr float WAIT_TIME_SCALE = 2.0f;

    void OnPlay() override;
    void OnExit() override;

protected:
    const char* CompleteMessage() const override;
};
