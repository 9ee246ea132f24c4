#include "rules/Offline.h"

#include "Tessary/Event/IEventParamExtensions.h"

namespace SubState {

void Offline::SetParams(Tessary::IEventParamPtr stateParams) {
    BaseGameSubState::SetParams(stateParams);
    std::string key;
    worldKey = Tessary::TryCast(stateParams, key) ? key : std::string();
}

}  // namespace SubState
