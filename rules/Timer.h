#pragma once

#include "Tessary/State/BaseGameSubState.h"
#include "world/WorldType.h"

namespace SubState {

// The per-second play timer of one world kind. Its ticks come with the rules of boosters, events and the package
// discount; for now it keeps the world kind it was added for.
class Timer : public Tessary::BaseGameSubState {
public:
    // An EventParam<WorldType>: the world whose timers it runs.
    void SetParams(Tessary::IEventParamPtr stateParams) override;

    WorldType worldType = WorldType::Main;
};

}  // namespace SubState
