#pragma once

#include "Tessary/State/BaseGameState.h"

// The Intro mode's scene is the first one, already there: its Ready state binds nothing and moves on at once.
class IntroReadyState : public Tessary::BaseGameState {
public:
    void OnEnter() override;
    using Tessary::BaseGameState::SetNextState;  // the machine's own switch stays callable
    virtual void SetNextState();
};
