#pragma once

#include "ui/tabs/UIEventTabState.h"

// An event world's index 4; its button opens the go-main popup, so the screen is not entered through it.
class UITabEventGoMainState : public UIEventTabState {
public:
    UITabEventGoMainState() : UIEventTabState(EventTabs::GoMain) {}
};
