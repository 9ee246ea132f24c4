#pragma once

class UINavigationView;
class UIRootLobby;

namespace platform {
class Transform;
}

// The lobby frame's code-built screens: the bottom navigation and the five tab screens of the main world or of
// an event world, side by side in the world where the camera slides to them.
namespace LobbyTabTemplates {

// World units between the places of two neighbouring tab screens; the factory tab's lies at the origin.
constexpr float TAB_SPACING = 20.0f;
constexpr float NAVIGATION_HEIGHT = 200.0f;

UINavigationView* BuildNavigation(platform::Transform* canvas, bool isEvent);
// The tab screens under `holder`, each with its own canvas (off until its tab enters), into the root's slots.
void BuildTabViews(UIRootLobby& root, platform::Transform* holder, bool isEvent);

}  // namespace LobbyTabTemplates
