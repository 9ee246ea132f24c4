#pragma once

#include "Tessary/State/BaseUIState.h"

// Waits for the lobby scene; "OnSceneLoadComplete" switches the UI at once to UILobbyRunState.
class UILobbyReadyState : public Tessary::BaseUIState {
public:
    void OnEvent(Tessary::EventMessage* msg) override;
    void OnCompletedLoading();
};
