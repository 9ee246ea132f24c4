#pragma once

#include <string>

#include "Tessary/State/BaseUISubState.h"
#include "platform/engine/WeakRef.h"

namespace UI {

class UIGoldRushView;

// The gold rush's UI side, added on "OnMoveRush" and removed on "OnExitRush" with the main world's key: it shows
// the gold rush screen under the lobby's rush holder, adds the game side (SubState::GoldRushSubState) and routes
// the battle's messages to the current screen state. Leaving at any point, a scene change included, ends the
// current screen state and any battle, and gives the lobby its top bar and back key again.
class UIGoldRushState : public Tessary::BaseUISubState {
public:
    platform::WeakRef<UIGoldRushView> view;
    std::string worldKey;

    void SetParams(Tessary::IEventParamPtr stateParams) override;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
    void OnEvent(Tessary::EventMessage* msg) override;

private:
    // The lobby's tab screens lie beside the column in the world, where the camera leaves them for the rush; drawn
    // over the whole screen here, they are faded out and let no touch through while the rush shows.
    static void ShowLobbyScreens(bool isOn);
};

}  // namespace UI
