#pragma once

#include "Tessary/Event/IEventParam.h"
#include "modes/SceneReadyState.h"

// The mini-game mode's Ready state: loads the "MiniGame" scene and hands its parameters (the world key) on to
// the UI's mini-game Ready state and to MiniGameRunState.
class MiniGameReadyState : public SceneReadyState {
public:
    void SetNextState() override;

    Tessary::IEventParamPtr _stateParams;

protected:
    std::string SceneName() const override { return "MiniGame"; }
    void OnRequested() override;
};
