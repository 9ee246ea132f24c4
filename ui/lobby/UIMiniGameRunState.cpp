#include "ui/lobby/UIMiniGameRunState.h"

#include "Tessary/Event/IEventParamExtensions.h"

void UIMiniGameRunState::SetParams(Tessary::IEventParamPtr stateParams) {
    BaseUIState::SetParams(stateParams);
    std::string key;
    if (Tessary::TryCast(StateParams, key)) _worldKey = key;
}
