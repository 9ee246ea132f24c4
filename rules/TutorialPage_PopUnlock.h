#pragma once

#include "rules/TutorialPage.h"

// Opens the new-contents popup of the unlock row named by tutorialParam and completes when it closes.
class TutorialPage_PopUnlock : public TutorialPage {
public:
    void OnPlay() override;
};
