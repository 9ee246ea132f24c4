#pragma once

#include "ui/tabs/UITabState.h"

// The main world's index 4: the event button opens a popup instead, so this screen is never entered in play.
class UITabEventPassState : public UITabState {
public:
    UITabEventPassState() : UITabState(LobbyTabs::Event) {}
};
