#pragma once

#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/lobby/UIRootBase.h"

class UINavigationView;
class UILobbyTopView;
class UITabView;

// The UI root of the lobby and event scenes, which also carry the lobby's frame: the bottom navigation, the top
// bar, the parent of the world-following HUD elements, the tab screens by tab index and the gold-rush layer.
class UIRootLobby : public UIRootBase {
public:
    platform::WeakRef<::UINavigationView> uiNavigationView;
    platform::WeakRef<::UILobbyTopView> UILobbyTopView;
    platform::WeakRef<platform::Transform> hudHolder;
    std::vector<platform::WeakRef<::UITabView>> tabViews;
    platform::WeakRef<platform::Transform> rushHolder;
};
