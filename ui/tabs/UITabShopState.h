#pragma once

#include "ui/tabs/UITabState.h"

// The main world's shop tab; its slots and categories sit on this plain tab screen.
class UITabShopState : public UITabState {
public:
    UITabShopState() : UITabState(LobbyTabs::Shop) {}
};
