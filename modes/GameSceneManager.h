#pragma once

#include <functional>

#include "Tessary/Event/IEventParam.h"
#include "Tessary/FSM/StateClass.h"
#include "Tessary/Singleton/MonoSingletonWithCreateDontDestory.h"
#include "modes/ISceneLoadable.h"
#include "kinds/SceneType.h"
#include "platform/engine/WeakRef.h"

namespace Tessary {
class GameStateManager;
}
class SceneLoadState;

// Changes between game modes. At start-up and from the configuration scene the change is immediate; every other
// change runs behind the UI manager's transition: the world stops, the sound goes to its "Exit" snapshot, the
// transition closes, the game switches to the target state, and once the target's scene is there the sound comes
// back and the transition opens.
class GameSceneManager : public Tessary::MonoSingletonWithCreateDontDestory<GameSceneManager> {
public:
    using Callback = std::function<void()>;

    static constexpr float SWITCH_DELAY = 1.0f;  // after the close animation, before the switch
    static constexpr float OPEN_DELAY = 0.5f;    // after the target last reported not loaded, before opening

    // The start of the game: the game machine switches at once to the Intro mode's Ready state.
    void GameStart();

    // The UI manager binds the new scene's UI root.
    void OnSceneLoaded(SceneType sceneType);

    // The game switches to T at once: no transition, no message, no sound change.
    template <class T>
    void ChangeSceneImmediately() {
        SwitchNow(Tessary::StateClass::Of<T>(), nullptr);
    }

    // The change behind the transition; T is a game state that implements ISceneLoadable. A change asked for
    // while one runs is refused with a warning and changes nothing.
    template <class T>
    void ChangeScene(Callback onChanged = nullptr, Tessary::IEventParamPtr param = nullptr) {
        static_assert(std::is_base_of_v<ISceneLoadable, T>, "the target of a scene change loads a scene");
        BeginChange(Tessary::StateClass::Of<T>(), std::move(onChanged), std::move(param));
    }

    // Whether a change behind the transition runs (from the call until the transition starts opening).
    bool IsChanging() const { return changing_; }

private:
    void SwitchNow(const Tessary::StateClass& type, Tessary::IEventParamPtr param);
    void BeginChange(const Tessary::StateClass& type, Callback onChanged, Tessary::IEventParamPtr param);
    void SwitchStep();
    bool LoadedCheck();
    // The target's load is over: its scene is there, or its loader failed.
    bool TargetLoaded();

    bool changing_ = false;
    Tessary::StateClass target_;
    Tessary::IEventParamPtr param_;
    Callback onChanged_;
    platform::WeakRef<Tessary::GameStateManager> machine_;  // whose state `state_` is
    // The target and its loader live in the machine, which may free them before the change ends.
    platform::WeakRef<ISceneLoadable> state_;
    platform::WeakRef<SceneLoadState> loader_;
    float timeStamp_ = 0.0f;
};
