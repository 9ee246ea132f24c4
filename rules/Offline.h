#pragma once

#include <string>

#include "Tessary/Log/ILoggable.h"
#include "Tessary/State/BaseGameSubState.h"

namespace SubState {

// The offline earnings of the world being played. Its pause and resume handling comes with the offline rules;
// for now it keeps the world it was added for.
class Offline : public Tessary::BaseGameSubState, public ILoggable {
public:
    // An EventParam<std::string>: the world key.
    void SetParams(Tessary::IEventParamPtr stateParams) override;
    std::string LogPrefix() const override { return "[Offline]"; }

    std::string worldKey;
};

}  // namespace SubState
