#pragma once

#include <functional>

#include "Tessary/Singleton/MonoSingletonDontDestory.h"
#include "kinds/SceneType.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"

class UILoading;
class UIRootBase;
class UIRootLobby;
class UILobbyTopView;
class UINavigationView;
class UITabView;
class UITransition;
class UITransitionStory;
class UITutorialView;

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// The persistent UI singleton: the first scene carries it and it is never made on demand. It binds the UI root of
// each newly loaded scene, holds the scene-change transitions and the loading overlay, and owns the screen lock.
class UIManager : public Tessary::MonoSingletonDontDestory<UIManager> {
public:
    UIManager() = default;

    platform::WeakRef<UITransition> Transition;
    platform::WeakRef<UITransitionStory> TransitionStory;
    platform::WeakRef<UILoading> Loading;
    // A full-screen object that swallows every touch while it is shown.
    platform::WeakRef<platform::GameObject> ScreenLock;

    // The bound root's parents; null while no root is bound.
    platform::Transform* UICanvasRoot() const;
    platform::Transform* UIToastRoot() const;
    platform::Transform* UIPopupRoot() const;
    platform::Transform* UIPopoverRoot() const;
    // The scene's popup or popover root for a popup's parameter; none while no UI manager is in the scene.
    static platform::WeakRef<platform::Transform> PopupRootOfScene();
    static platform::WeakRef<platform::Transform> PopoverRootOfScene();
    UIRootBase* root() const { return _root.get(); }
    // The bound root when it is a lobby root, else null.
    UIRootLobby* GetRootLobby() const;

    // The lobby root's objects; null while the bound root is not a lobby root. The HUD holder is the parent of
    // the world-following HUD elements.
    platform::Transform* hudHolder() const;
    ::UILobbyTopView* UILobbyTopView() const;
    ::UINavigationView* UINavigationView() const;
    // The tutorial view of the lobby or event scene bound last; null once that scene is gone.
    UITutorialView* TutorialView() const;
    // The tab screen at that index of the lobby root; an index outside its tabs (or no lobby root) is logged
    // and answers null.
    UITabView* GetLobbyTabView(int tab) const;
    // The parent of the gold-rush layer; null without a lobby root.
    platform::Transform* GetRushTransform() const;
    // The navigation's current tab; 0 without a navigation view.
    int GetCurrentTabIndex() const;
    // The scene's own screens (the canvas layer: tab screens, top bar, navigation, drone) drawn and touchable, or
    // faded out and letting taps through, while a mode draws the whole screen through a camera of its own. Popups,
    // toasts and popovers stay. Nothing without a bound root.
    void ShowSceneScreens(bool isOn);
    bool SceneScreensShown() const;

    // The back key in the lobby or an event world with nothing to close: nothing during a tutorial, leaving the
    // gold rush inside it, otherwise the question whether to quit.
    static void OnNothingPopupToClose();
    // An integer count from startGoods up to goods over animTime seconds, each value reported; a count that
    // would not go up reports goods at once. The tween is kept in `tweener` and reused by the next count.
    static void TweenGoods(platform::Tweener& tweener, int startGoods, int goods, std::function<void(int)> onUpdate,
                           float animTime);

    // True when the UI machine has no screen or its screen has no popup open.
    bool IsEmptyPopUp() const;
    void ToggleScrenLock(bool isLock);
    bool IsScreenLock() const;

    // Binds the new scene's root: the first UIRootBase for the title, the first UIRootLobby for the lobby and the
    // event world, the first UIRootMiniGame for the mini-game; other scenes keep the binding. A value outside the
    // enumeration throws std::out_of_range naming "sceneType" and changes nothing.
    void OnChangeScene(SceneType sceneType);

protected:
    // Also installs the UI manager of the moment as the screen of the code below the screens (PopupScreen: popup root, lock, loading overlay).
    void Awake() override;

private:
    platform::WeakRef<UIRootBase> _root;
    // The lobby or event root that carries the tutorial view; it outlives a binding to the mini-game's root.
    platform::WeakRef<UIRootLobby> _tutorialRoot;
};
