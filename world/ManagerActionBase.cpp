/*
 * Gives the behaviour shared by the factory kinds: the common term from the Define table, a target
 * to strike and Action as the state to act in.
 */
#include "world/ManagerActionBase.h"

#include <string>

#include "tables/Define.h"
#include "world/ManagerModel.h"
#include "world/ManagerView.h"
#include "world/Unit.h"

ManagerActionBase::ManagerActionBase(Unit* owner, ManagerModel* ownerModel, ManagerView* ownerView)
    : owner_(owner), model_(ownerModel), view_(ownerView) {}

// Held weakly, so a target that is destroyed reads as null.
void ManagerActionBase::target(Unit* value) { target_ = platform::WeakRef<Unit>(value); }

float ManagerActionBase::GetActionTerm() const {
    static const std::string TERM_KEY = "MANAGER_ACTION_TERM";  // made once: the key is too long for a short text
    return Tables::Define::GetNumber(TERM_KEY);
}

std::optional<ManagerState> ManagerActionBase::DoAction() { return ManagerState::Action; }
