/*
 * Times the turning of scrap into products. Process lets the delay run while there is enough
 * scrap, then spends the scrap and leaves a product key for TakeDueProduct to hand over. The scrap
 * count lives in the user's assets and the term comes from the dismantle factory's model, so both
 * are read afresh at each use.
 */
#include "world/ProduceFactoryModel.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Time.h"
#include "tables/Product.h"
#include "tables/TableFactoryData.h"
#include "tables/WorldInfo.h"
#include "userdata/Asset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/DismantleFactoryModel.h"
#include "world/MovieConfig.h"

namespace {

// Null without user data, so callers check it; the scrap count then reads as 0.
std::shared_ptr<UserData::Asset> Assets() {
    UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->asset() : nullptr;
}

}  // namespace

ProduceFactoryModel::ProduceFactoryModel(platform::WeakRef<Unit> owner, std::string factoryKey, std::string world)
    : FactoryModel(owner, std::move(factoryKey), std::move(world)) {}

void ProduceFactoryModel::dismantleFacModel(const DismantleFactoryModel* model) { _dismantle = model; }

int ProduceFactoryModel::reqCount() const { return tblFac() != nullptr ? tblFac()->produceScrapCount() : 0; }

AssetKind ProduceFactoryModel::GetScrapAssetKind() const { return Tables::WorldInfo::GetScrapAssetKind(worldType()); }

int ProduceFactoryModel::GetScrapCount() const {
    const auto assets = Assets();
    return assets ? assets->Get(GetScrapAssetKind()) : 0;
}

// Straight into the record: no condition, event or refresh message.
void ProduceFactoryModel::OnCollectScrap() {
    if (const auto assets = Assets()) (void)assets->AddVal(GetScrapAssetKind(), 1);
}

bool ProduceFactoryModel::HasEnoughScrap() const { return GetScrapCount() >= reqCount(); }
bool ProduceFactoryModel::IsProductionReady() const { return delayTime >= GetSubStat(); }

float ProduceFactoryModel::GetDelayTimeRatio() const {
    const float term = GetSubStat();
    // The check avoids a division by zero; a delay of 1.5 in a term of 6 gives 0.25.
    return term > 0.0f ? delayTime / term : 0.0f;
}

ProductType ProduceFactoryModel::GetProductType() const {
    if (MovieConfig::IsOn()) return MovieConfig::Instance()->productType;
    return tblFac() != nullptr ? tblFac()->productType() : ProductType{};
}

float ProduceFactoryModel::GetSubStat() const {
    const DismantleFactoryModel* model = dismantleFacModel();
    return model != nullptr ? model->GetSubStat() : 0.0f;
}

void ProduceFactoryModel::Process() {
    FactoryModel::Process();
    // Too little scrap holds the delay where it is; it is not rewound and runs on once there is
    // enough.
    if (!HasEnoughScrap()) return;
    const float term = GetSubStat();
    delayTime = std::min(delayTime + platform::Time::deltaTime(), term);
    if (delayTime < term) return;
    // Scrap is spent at the end of the term, not at its start: with 25 pieces and a requirement of
    // 10, the count falls to 15 only now.
    if (const auto assets = Assets()) (void)assets->SubVal(GetScrapAssetKind(), reqCount());
    const auto& products = Tables::Product::GetProducts(GetProductType());
    // The first product of the type is taken. An empty key still differs from nullopt, so the
    // factory learns that scrap was spent.
    _dueProduct = products.empty() ? std::string() : products.front();
    delayTime = 0.0f;
}

// The exchange empties the slot, so a due product is handed over once.
std::optional<std::string> ProduceFactoryModel::TakeDueProduct() { return std::exchange(_dueProduct, std::nullopt); }
