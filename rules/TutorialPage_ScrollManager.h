#pragma once

#include "rules/TutorialPage.h"

// Scrolls the manager list to the row's focusTarget with the screen locked, and completes half a second later.
// It shows no modules.
class TutorialPage_ScrollManager : public TutorialPage {
public:
    static constexpr float SCROLL_SECONDS = 0.5f;

    void OnPlay() override;
    void OnExit() override;

private:
    bool locked = false;
};
