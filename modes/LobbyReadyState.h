#pragma once

#include "modes/SceneReadyState.h"

// The Lobby mode's Ready state: loads the "Lobby" scene, then enters LobbyRunState.
class LobbyReadyState : public SceneReadyState {
public:
    void SetNextState() override;

protected:
    std::string SceneName() const override { return "Lobby"; }
    // Memory is released before the lobby loads; the UI machine moves to the lobby's UI Ready state.
    void OnRequested() override;
};
