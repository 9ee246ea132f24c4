#pragma once

#include "Tessary/State/BaseGameState.h"

// Applies the application's settings as soon as it is asked for, then leaves for the configuration screen or
// the title, at once and without a transition.
class IntroRunState : public Tessary::BaseGameState {
public:
    void SetParams(Tessary::IEventParamPtr stateParams) override;
    void OnEnter() override;
    // The machine's own forms stay callable beside these.
    using Tessary::BaseGameState::Init;
    using Tessary::BaseGameState::SetNextState;
    void Init();
    void SetNextState();
};
