#pragma once

#include "rules/TutorialPage.h"

// Shows its modules for the row's focusDuration seconds, then completes.
class TutorialPage_Duration : public TutorialPage {
public:
    void OnPlay() override;
};
