#pragma once

#include "kinds/WorldType.h"

namespace Tessary {
class UIStateManager;
}

// The sub-states of the lobby frame that the lobby and the event world's screens share.
class LobbyFrame {
public:
    // Adds, each at once and in this order: toasts, the top bar, the navigation, the tutorial host, the drone.
    static void Enter(Tessary::UIStateManager* owner, WorldType worldType);
    // Removes toasts, the navigation, the top bar, the tutorial host and the drone, in that order.
    static void Exit(Tessary::UIStateManager* owner);
};
