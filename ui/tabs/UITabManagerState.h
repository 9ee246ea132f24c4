#pragma once

#include "ui/tabs/UITabState.h"

class UITabManagerView;

// The main world's manager tab: its own counters in the top bar while it shows, the manager tutorials once the
// camera has arrived, and the list refreshes of level-ups and language changes.
class UITabManagerState : public UITabState {
public:
    UITabManagerState() : UITabState(LobbyTabs::Manager) {}

    void OnEnter() override;
    void OnExit() override;
    void OnEvent(Tessary::EventMessage* msg) override;
    void OnTabTransitionComplete() override;

private:
    UITabManagerView* ManagerView() const;
};
