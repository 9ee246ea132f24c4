#pragma once

#include "ui/tabs/UITabState.h"

// The main world's town tab: its buildings follow the player's wallet, and its tutorials start once the camera
// has arrived.
class UITabTownState : public UITabState {
public:
    UITabTownState() : UITabState(LobbyTabs::Town) {}

    void OnEvent(Tessary::EventMessage* msg) override;
    void OnTabTransitionComplete() override;
};
