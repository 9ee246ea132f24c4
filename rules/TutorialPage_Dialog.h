#pragma once

#include "rules/TutorialPage.h"

// Completes when the dialog has been read to its end ("DialogComplete").
class TutorialPage_Dialog : public TutorialPage {
protected:
    const char* CompleteMessage() const override;
};
