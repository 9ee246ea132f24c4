#pragma once

#include "ui/tabs/UIEventTabState.h"

// An event world's factory tab: quest, milestone, stat-change and shortcut messages reach its screen.
class UITabEventFactoryState : public UIEventTabState {
public:
    UITabEventFactoryState() : UIEventTabState(EventTabs::Factory) {}

    void OnEvent(Tessary::EventMessage* msg) override;
};
