#pragma once

#include "ui/tabs/UIEventTabState.h"

// An event world's manager tab: the list follows level-ups and language changes.
class UITabEventManagerState : public UIEventTabState {
public:
    UITabEventManagerState() : UIEventTabState(EventTabs::Manager) {}

    void OnEvent(Tessary::EventMessage* msg) override;
};
