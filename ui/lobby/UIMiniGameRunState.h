#pragma once

#include <string>

#include "Tessary/State/BaseUIState.h"

// The mini-game's screen while it runs; it keeps the world whose mini-game is played and closes its popups when
// the mini-game is left.
class UIMiniGameRunState : public Tessary::BaseUIState {
public:
    // The single text parameter, when present, is the world key.
    void SetParams(Tessary::IEventParamPtr stateParams) override;

    std::string _worldKey;
};
