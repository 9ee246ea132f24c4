#pragma once

#include "Tessary/State/BaseUISubState.h"
#include "platform/engine/WeakRef.h"
#include "ui/lobby/UILobbyTopModel.h"

class UILobbyTopView;

// Drives the scene's top bar while the lobby or an event world runs: the world's counters on entry, then the
// screens' refreshes, switches and raises.
class UILobbyTopState : public Tessary::BaseUISubState {
public:
    // A WorldType parameter names the world; without one, the main world.
    void SetParams(Tessary::IEventParamPtr stateParams) override;
    void OnEnter() override;
    void OnEvent(Tessary::EventMessage* msg) override;

    UILobbyTopView* View() const { return view.get(); }
    UILobbyTopModel Model;

private:
    platform::WeakRef<UILobbyTopView> view;
};
