#pragma once

#include "Tessary/State/BaseGameState.h"

// The developer configuration mode: its screen sends "OnConfigComplete", on which the title follows at once.
class ConfigRunState : public Tessary::BaseGameState {
public:
    void OnEnter() override;
    void OnEvent(Tessary::EventMessage* msg) override;
};
