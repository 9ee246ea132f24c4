#pragma once

#include "ui/lobby/LobbyTabs.h"
#include "ui/tabs/UITabStateT.h"

// An event-world tab screen; it shows the player's current event world (its event number is its world type).
class UIEventTabState : public UITabStateT<EventTabs> {
public:
    explicit UIEventTabState(EventTabs kind) : UITabStateT(kind) {}

protected:
    std::optional<std::string> TabWorldKey() const override;
};
