#pragma once

#include "Tessary/State/BaseUIState.h"

// Waits for the event scene; "OnSceneLoadComplete" switches the UI at once to UIEventRunState.
class UIEventReadyState : public Tessary::BaseUIState {
public:
    void OnEvent(Tessary::EventMessage* msg) override;
    void OnCompletedLoading();
};
