#pragma once

#include "platform/engine/Component.h"

namespace Tessary {
class EventMessage;
}

namespace UI {

// One screen of the gold rush (idle, countdown, battle): the view shows exactly the current one and hands it its
// entry, exit, redraw, frame step and messages.
class UIGoldRushStateBase : public platform::Component {
public:
    UIGoldRushStateBase() : platform::Component(false) {}

    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnRefresh() {}
    virtual void OnEvent(Tessary::EventMessage* msg) { (void)msg; }
    virtual void OnUpdate() {}
};

}  // namespace UI
