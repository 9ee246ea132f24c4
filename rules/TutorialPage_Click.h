#pragma once

#include "rules/TutorialPage.h"

// Completes when "OnClickFocusButton" arrives: the focus frame's button was pressed.
class TutorialPage_Click : public TutorialPage {
protected:
    const char* CompleteMessage() const override;
};
