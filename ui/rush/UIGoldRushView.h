#pragma once

#include <map>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace Tessary {
class EventMessage;
}

namespace UI {

class UIGoldRushStateBase;

// The gold rush's screen over the world, taken from "Pool_UI" under the lobby's rush holder: one panel per screen
// state, of which only the current one shows.
class UIGoldRushView : public platform::Component {
public:
    static constexpr const char* TEMPLATE = "UIGoldRushView";

    // Result has no panel: the result is a popup over the battle screen.
    enum class State { Idle = 0, Timer = 1, Start = 2, Result = 3 };
    using DicUIGoldRush = std::map<State, platform::WeakRef<UIGoldRushStateBase>>;

    UIGoldRushView() : platform::Component(false) {}

    DicUIGoldRush slots;
    platform::WeakRef<UIGoldRushStateBase> curState;
    State state = State::Idle;

    // Starts on the idle screen.
    void OnEnter();
    // Leaves the current screen state (its exit runs) and goes back to the pool.
    void OnExit();
    void OnRefresh();
    void OnUpdate();
    void ReceivedEvent(Tessary::EventMessage* msg);
    // The current screen state's exit, then the requested one shown alone and entered.
    void Transition(State next);
    // The exit button, which the idle screen carries.
    void OnBtnExit();

    UIGoldRushStateBase* Current() const { return curState.get(); }
};

}  // namespace UI
