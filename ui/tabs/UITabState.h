#pragma once

#include "ui/lobby/LobbyTabs.h"
#include "ui/tabs/UITabStateT.h"

// A main-world tab screen; it shows the main world.
class UITabState : public UITabStateT<LobbyTabs> {
public:
    explicit UITabState(LobbyTabs kind) : UITabStateT(kind) {}

protected:
    std::optional<std::string> TabWorldKey() const override;
};
