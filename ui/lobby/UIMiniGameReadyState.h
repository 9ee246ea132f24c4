#pragma once

#include "Tessary/State/BaseUIState.h"

// Waits for the mini-game scene; "OnSceneLoadComplete" switches the UI at once to UIMiniGameRunState, handing on
// the parameters it was entered with (the world key).
class UIMiniGameReadyState : public Tessary::BaseUIState {
public:
    void SetParams(Tessary::IEventParamPtr stateParams) override;
    void OnEvent(Tessary::EventMessage* msg) override;
    void OnCompletedLoading();

    Tessary::IEventParamPtr _stateParams;
};
