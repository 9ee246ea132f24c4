#pragma once

#include "ui/tabs/UITabState.h"

class UITabFactoryView;

// The main world's factory tab: quest, stat-change and shortcut messages reach its screen, and its tutorials
// start once the camera has arrived.
class UITabFactoryState : public UITabState {
public:
    UITabFactoryState() : UITabState(LobbyTabs::Factory) {}

    void OnEvent(Tessary::EventMessage* msg) override;
    void OnTabTransitionComplete() override;
};
