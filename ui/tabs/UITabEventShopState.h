#pragma once

#include "ui/tabs/UIEventTabState.h"

// An event world's shop tab; its slots and categories sit on this plain tab screen.
class UITabEventShopState : public UIEventTabState {
public:
    UITabEventShopState() : UIEventTabState(EventTabs::Shop) {}
};
