#include "world/ProductModel.h"

#include <stdexcept>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/ReusedParam.h"
#include "Tessary/State/GameStateManager.h"
#include "rules/CondiManager.h"
#include "tables/Product.h"
#include "tables/TableProductData.h"
#include "world/FacConfig.h"
#include "world/MovieConfig.h"

namespace GameUnit {

namespace {

// Every product that reaches the packer sends its value in this one tuple, filled again in place once the last
// message has let it go; a product's model is made again for each product, so the tuple is kept here.
Tessary::ReusedParam<Tessary::BigNum>& ArrivedPackerParam() {
    static Tessary::ReusedParam<Tessary::BigNum> param;
    return param;
}

}  // namespace

ProductModel::ProductModel(platform::WeakRef<Unit> owner, std::string productKey, std::string world)
    : UnitModel(owner, std::move(productKey), std::move(world)) {}

float ProductModel::moveSpeed() const {
    const FacConfig* config = FacConfig::Instance();
    return config != nullptr ? config->ProductMoveSpeed : 1.0f;
}

// A floor that has not worked out its way yet holds the product where it is, which passes it straight on.
platform::Vector3 ProductModel::GetDestination(const platform::Vector3& here) const {
    if (wayInfo_.wayPoints && curWayIdx_ >= 0 && static_cast<size_t>(curWayIdx_) < wayInfo_.wayPoints->size()) {
        return (*wayInfo_.wayPoints)[static_cast<size_t>(curWayIdx_)];
    }
    return here;
}

void ProductModel::Activate() {
    UnitModel::Activate();
    state_ = ProductState::OnGenerate;
}

void ProductModel::SetNextFactory(platform::WeakRef<Factory> floor, const FactoryWayInfo* floorWay, bool isPacker) {
    curFactory_ = std::move(floor);
    curFactoryIsPacker_ = isPacker;
    wayInfo_ = floorWay != nullptr ? *floorWay : FactoryWayInfo{};
    curWayIdx_ = 0;
}

ProductModel::ArrivedType ProductModel::OnMoveComplete() {
    curWayIdx_ += 1;
    if (wayInfo_.wayPoints && static_cast<size_t>(curWayIdx_) < wayInfo_.wayPoints->size()) return ArrivedType::None;
    // A floor that has since left the world packs nothing.
    if (curFactoryIsPacker_ && curFactory_.get() != nullptr) {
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
    Tessary::GameStateManager::Send(EventName::World::ProductArrivedPacker, ArrivedPackerParam().Fill(value_));
}

void ProductModel::OnUpGradeComplete(const Tessary::BigNum& addValue) {
    grade_ += 1;
    value_ = value_ + addValue;
    key(Tables::Product::GetNextProductKey(key()));
}

// Only a product on the belt: one taken while it drops would be carried on by its drop and lose the upgrade.
bool ProductModel::IsUpgradable(int upgradeGrade) const {
    if (state_ != ProductState::Move && state_ != ProductState::Stop) return false;
    // Filming may upgrade any product that has a grade above it, whatever the floor.
    const MovieConfig* movie = MovieConfig::Instance();
    if (movie != nullptr && movie->UseMovieConfig && movie->UseUpgradeWithoutCondition) {
        const auto* row = Tables::Product::Get(key());
        return row != nullptr &&
               row->grade() < static_cast<int>(Tables::Product::GetProducts(row->productType()).size());
    }
    return upgradeGrade == grade_;
}

void ProductModel::OnTransition(ProductState next) {
    switch (next) {
        case ProductState::Upgrading: upgradeWaitTime_ = 0.0f; [[fallthrough]];
        case ProductState::OnGenerate:
        case ProductState::Drop:
        case ProductState::Move:
        case ProductState::Stop: state_ = next; return;
    }
    throw std::out_of_range("state");
}

}  // namespace GameUnit
