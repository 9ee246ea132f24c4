#pragma once

#include "Tessary/Singleton/MonoSingletonDontDestory.h"
#include "kinds/SceneType.h"
#include "platform/engine/WeakRef.h"

class UILoading;
class UIRootBase;
class UIRootLobby;
class UITransition;
class UITransitionStory;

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

    // True when the UI machine has no screen or its screen has no popup open.
    bool IsEmptyPopUp() const;
    void ToggleScrenLock(bool isLock);
    bool IsScreenLock() const;

    // Binds the new scene's root: the first UIRootBase for the title, the first UIRootLobby for the lobby and the
    // event world, the first UIRootMiniGame for the mini-game; other scenes keep the binding. A value outside the
    // enumeration throws std::out_of_range naming "sceneType" and changes nothing.
    void OnChangeScene(SceneType sceneType);

private:
    platform::WeakRef<UIRootBase> _root;
};
