#pragma once

#include <memory>
#include <vector>

#include "rules/UITutorialView.h"
#include "ui/lobby/UIRootBase.h"

class UILobbyTopView;
class UINavigationView;
class UITabView;

// The UI root of the lobby and event scenes, which also carry the lobby's frame.
class UIRootLobby : public UIRootBase {
public:
    // The lobby and the event world have five tabs.
    static constexpr int TAB_COUNT = 5;

    UIRootLobby() : tabViews(TAB_COUNT) {}

    platform::WeakRef<UINavigationView> uiNavigationView;
    platform::WeakRef<UILobbyTopView> uiLobbyTopView;
    // The parent of the HUD elements that follow world objects.
    platform::WeakRef<platform::Transform> hudHolder;
    // One tab screen per tab index; a tab not built yet is none.
    std::vector<platform::WeakRef<UITabView>> tabViews;
    platform::WeakRef<platform::Transform> rushHolder;
    // The scene's tutorial presentation; it ends with the scene.
    std::unique_ptr<UITutorialView> tutorialView = std::make_unique<UITutorialView>();
};
