#include "world/ProductModel.h"

#include <stdexcept>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/GameStateManager.h"
#include "rules/CondiManager.h"
#include "tables/Product.h"
#include "tables/TableProductData.h"
#include "tables/TableFactoryData.h"
#include "world/FacConfig.h"
#include "world/Factory.h"
#include "world/FactoryModel.h"
#include "world/MovieConfig.h"
#include "world/Product.h"

namespace GameUnit {

ProductModel::ProductModel(platform::WeakRef<Unit> owner, std::string productKey, std::string world)
    : UnitModel(owner, std::move(productKey), std::move(world)) {}

float ProductModel::moveSpeed() const {
    const FacConfig* config = FacConfig::Instance();
    return config != nullptr ? config->ProductMoveSpeed : 1.0f;
}

// A floor that has not worked out its way yet holds the product where it is, which passes it straight on.
platform::Vector3 ProductModel::GetDestination() const {
    if (wayInfo.wayPoints && curWayIdx >= 0 && static_cast<size_t>(curWayIdx) < wayInfo.wayPoints->size()) {
        return (*wayInfo.wayPoints)[static_cast<size_t>(curWayIdx)];
    }
    const Unit* owner = unit.get();
    return owner != nullptr ? owner->position() : platform::Vector3();
}

Product* ProductModel::product() const { return dynamic_cast<Product*>(unit.get()); }

void ProductModel::Activate() {
    UnitModel::Activate();
    state = ProductState::OnGenerate;
}

void ProductModel::SetNextFactory(Factory* floor) {
    curFactory = floor;
    wayInfo = FactoryWayInfo{};
    curWayIdx = 0;
    if (const FactoryWayInfo* info = floor != nullptr ? floor->GetWayInfo() : nullptr) wayInfo = *info;
}

ProductModel::ArrivedType ProductModel::OnMoveComplete() {
    curWayIdx += 1;
    if (wayInfo.wayPoints && static_cast<size_t>(curWayIdx) < wayInfo.wayPoints->size()) return ArrivedType::None;
    const Factory* floor = curFactory.get();
    const FactoryModel* model = floor != nullptr ? floor->factoryModel() : nullptr;
    if (model != nullptr && model->tblFac != nullptr && model->tblFac->factoryType() == FactoryType::Sale) {
        ArrivePacker();
        return ArrivedType::ArrivedPacker;
    }
    return ArrivedType::LastWayPoint;
}

void ProductModel::ArrivePacker() {
    if (CondiManager* conditions = CondiManager::In()) {
        conditions->BroadCast(CondiCategory::Product, std::string(), CondiAction::ArrivePacker, CondiCheckType::Add,
                              Tessary::BigNum(1));
    }
    Tessary::GameStateManager::Send(EventName::World::ProductArrivedPacker, value);
}

void ProductModel::OnUpGradeComplete(const Tessary::BigNum& addValue) {
    grade += 1;
    value = value + addValue;
    key = Tables::Product::GetNextProductKey(key);
}

// Only a product on the belt: one taken while it drops would be carried on by its drop and lose the upgrade.
bool ProductModel::IsUpgradable(int upgradeGrade) const {
    if (state != ProductState::Move && state != ProductState::Stop) return false;
    // Filming may upgrade any product that has a grade above it, whatever the floor.
    const MovieConfig* movie = MovieConfig::Instance();
    if (movie != nullptr && movie->UseMovieConfig && movie->UseUpgradeWithoutCondition) {
        const auto* row = Tables::Product::Get(key);
        return row != nullptr &&
               row->grade() < static_cast<int>(Tables::Product::GetProducts(row->productType()).size());
    }
    return upgradeGrade == grade;
}

void ProductModel::OnTransition(ProductState next) {
    switch (next) {
        case ProductState::Upgrading: upgradeWaitTime = 0.0f; [[fallthrough]];
        case ProductState::OnGenerate:
        case ProductState::Drop:
        case ProductState::Move:
        case ProductState::Stop: state = next; return;
    }
    throw std::out_of_range("state");
}

}  // namespace GameUnit
