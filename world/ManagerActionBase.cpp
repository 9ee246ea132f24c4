#include "world/ManagerActionBase.h"

#include "tables/Define.h"
#include "world/ManagerModel.h"
#include "world/ManagerView.h"

ManagerActionBase::ManagerActionBase(Manager* owner, ManagerModel* ownerModel, ManagerView* ownerView)
    : manager(owner), model(ownerModel), view(ownerView) {}

float ManagerActionBase::GetActionTerm() const { return Tables::Define::GetNumber("MANAGER_ACTION_TERM"); }

void ManagerActionBase::DoAction() {
    if (Manager* owner = manager.get()) owner->Transition(Manager::State::Action);
}
