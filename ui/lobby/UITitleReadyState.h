#pragma once

#include "Tessary/State/BaseUIState.h"

// Waits for the title scene; "OnSceneLoadComplete" switches the UI at once to UITitleRunState.
class UITitleReadyState : public Tessary::BaseUIState {
public:
    void OnEvent(Tessary::EventMessage* msg) override;
    void OnCompletedLoading();
};
