#pragma once

#include "modes/SceneReadyState.h"

// The Config mode's Ready state: loads the "Config" scene, then enters ConfigRunState.
class ConfigReadyState : public SceneReadyState {
public:
    void SetNextState() override;

protected:
    std::string SceneName() const override { return "Config"; }
};
