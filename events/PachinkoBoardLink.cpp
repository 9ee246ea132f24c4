/*
 * Adds and removes the pachinko game sub-state on request, doing nothing while there is no state
 * manager.
 */
#include "events/PachinkoBoardLink.h"

#include "Tessary/Event/SendParam.h"
#include "Tessary/State/GameStateManager.h"
#include "events/PachinkoGame.h"

void PachinkoBoardLink::AddPachinkoGame(PachinkoFactoryModel& model) {
    Tessary::GameStateManager* machine = Tessary::GameStateManager::Instance();
    if (machine == nullptr) return;
    // PachinkoGame::OnEnter reads the parameter back as a pointer, so the address is sent, not the
    // object.
    PachinkoFactoryModel* param = &model;
    (void)machine->AddSubStateImmediately<SubState::PachinkoGame>(Tessary::SendParam::One(param));
}

void PachinkoBoardLink::RemovePachinkoGame() {
    Tessary::GameStateManager* machine = Tessary::GameStateManager::Instance();
    if (machine != nullptr) machine->RemoveSubStateImmediately<SubState::PachinkoGame>();
}
