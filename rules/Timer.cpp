#include "rules/Timer.h"

#include "Tessary/Event/IEventParamExtensions.h"

namespace SubState {

void Timer::SetParams(Tessary::IEventParamPtr stateParams) {
    BaseGameSubState::SetParams(stateParams);
    WorldType type = WorldType::Main;
    worldType = Tessary::TryCast(stateParams, type) ? type : WorldType::Main;
}

}  // namespace SubState
