#pragma once

#include "Tessary/State/BaseGameState.h"

// The Intro mode's scene is the first one, already there: its Ready state binds nothing and moves on at once.
class IntroReadyState : public Tessary::BaseGameState {
public:
    void OnEnter() override;
    virtual void SetNextState();
};
