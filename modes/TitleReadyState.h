#pragma once

#include "modes/SceneReadyState.h"

// The Title mode's Ready state: loads the "Title" scene, then enters TitleRunState.
class TitleReadyState : public SceneReadyState {
public:
    void SetNextState() override;

protected:
    std::string SceneName() const override { return "Title"; }
    // The UI machine moves to the title's UI Ready state with the next frame.
    void OnEntered() override;
};
