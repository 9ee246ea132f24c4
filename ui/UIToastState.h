#pragma once

#include "Tessary/State/BaseUISubState.h"
#include "platform/engine/WeakRef.h"

class UIToastView;

// Shows "OnToast" lines and "OnAlarm" alarms while the lobby or the event world's screen runs.
class UIToastState : public Tessary::BaseUISubState {
public:
    void OnEnter() override;
    void OnExit() override;
    void OnEvent(Tessary::EventMessage* msg) override;

    UIToastView* View() const { return view.get(); }

private:
    platform::WeakRef<UIToastView> view;
};
