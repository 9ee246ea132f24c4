#pragma once

#include "rules/TutorialPage.h"

// Completes when a junk is destroyed ("DestroyJunk").
class TutorialPage_DestroyJunk : public TutorialPage {
protected:
    const char* CompleteMessage() const override;
};
