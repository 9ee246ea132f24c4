#include "world/UnitManagerRegistry.h"

#include "world/UnitManager.h"

// After the quit notice no manager is made again; the calls then do nothing.
void UnitManagerRegistry::OnEnter() {
    if (UnitManager* units = UnitManager::In()) units->OnEnter();
}

void UnitManagerRegistry::OnEvent(Tessary::EventMessage* msg) {
    if (UnitManager* units = UnitManager::In()) units->OnEvent(msg);
}

void UnitManagerRegistry::OnExit() {
    if (UnitManager* units = UnitManager::In()) units->OnExit();
}

void UnitManagerRegistry::Process() {
    if (UnitManager* units = UnitManager::In()) units->Process();
}
