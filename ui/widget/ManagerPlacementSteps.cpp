/*
 * Gives callers one place to reach the player's factory records, a factory's model and stats, and
 * the two notices sent after a placement. Each singleton is tested with HasInstance before use, so
 * these calls may be made while the world or a manager is not up.
 */
#include "ui/widget/ManagerPlacementSteps.h"

#include "flow/CachedDataManager.h"
#include "rules/CondiManager.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/Factory.h"
#include "world/FactoryModel.h"
#include "world/FactoryStatContainer.h"
#include "world/FactoryStatOwner.h"
#include "world/Stat.h"
#include "world/UnitManager.h"

std::shared_ptr<UserData::FactoryInfo> ManagerPlacementSteps::Factories() {
    UserData::UserDataCore* data = User::data();
    return data != nullptr ? data->facInfo() : nullptr;
}

FactoryModel* ManagerPlacementSteps::ModelOf(const std::string& facKey) {
    Factory* factory = UnitManager::HasInstance() ? UnitManager::In()->GetFactory(facKey) : nullptr;
    return factory != nullptr ? factory->GetModel() : nullptr;
}

// Builds a new container at each call. Without a model it is returned unfilled, so callers get no
// null to test.
FactoryStatContainer ManagerPlacementSteps::Stats(const std::string& facKey) {
    FactoryStatContainer stats;
    if (FactoryModel* model = ModelOf(facKey)) stats.Contain(model->statOwner());
    return stats;
}

void ManagerPlacementSteps::PlacementChanged(const std::string& facKey) {
    if (CondiManager::HasInstance()) CondiManager::In()->OnChangedManagerPlacement(facKey);
}

void ManagerPlacementSteps::IncomeDirty() {
    if (CachedDataManager::HasInstance()) CachedDataManager::In()->SetDirty();
}
