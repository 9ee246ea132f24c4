#include "world/ManagerActionBase.h"

#include <string>

#include "tables/Define.h"
#include "world/ManagerModel.h"
#include "world/ManagerView.h"

ManagerActionBase::ManagerActionBase(Manager* owner, ManagerModel* ownerModel, ManagerView* ownerView)
    : manager(owner), model(ownerModel), view(ownerView) {}

float ManagerActionBase::GetActionTerm() const {
    static const std::string TERM_KEY = "MANAGER_ACTION_TERM";  // made once: the key is too long for a short text
    return Tables::Define::GetNumber(TERM_KEY);
}

void ManagerActionBase::DoAction() {
    if (Manager* owner = manager.get()) owner->Transition(Manager::State::Action);
}
