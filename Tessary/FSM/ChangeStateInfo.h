#pragma once

#include <utility>

#include "Tessary/Event/IEventParam.h"
#include "Tessary/FSM/StateClass.h"

namespace Tessary {

// One state left behind by a switch, kept on the rollback history: its class and the parameters it had.
struct ChangeStateInfo {
    ChangeStateInfo() = default;
    ChangeStateInfo(StateClass type, IEventParamPtr param)
        : StateParams(std::move(param)), StateType(std::move(type)) {}

    IEventParamPtr StateParams;
    StateClass StateType;
};

}  // namespace Tessary
