/*
 * Answers keyed and time-based lookups by forwarding them to the static accessors of the Tables
 * classes. Simple queries hand the accessor's result straight on; the others fetch a row pointer,
 * test it for null and copy out the columns the interface exposes. A missing row becomes nullopt,
 * 0 or an empty string, depending on the return type. The object keeps no state of its own.
 */
#include "userdata/GameProgressTables.h"

#include "kinds/CondiCheckType.h"
#include "tables/Define.h"
#include "tables/EventCycleInfo.h"
#include "tables/EventPass.h"
#include "tables/Laboratory.h"
#include "tables/Product.h"
#include "tables/Quest.h"
#include "tables/Shop.h"
#include "tables/TableEventPassData.h"
#include "tables/TablePetData.h"
#include "tables/TableProductData.h"
#include "tables/TableQuestData.h"
#include "tables/TableResearchData.h"
#include "tables/TableRewardData.h"
#include "tables/TableShopData.h"
#include "tables/TableUnlockData.h"
#include "tables/TableWorldData.h"
#include "tables/TableWorldInfoData.h"
#include "tables/Unlock.h"
#include "tables/World.h"
#include "tables/WorldInfo.h"
#include "tables/generated/TablesPet.h"
#include "tables/generated/TablesProduct.h"
#include "tables/generated/TablesQuest.h"
#include "tables/generated/TablesResearch.h"
#include "tables/generated/TablesReward.h"
#include "tables/generated/TablesShop.h"
#include "tables/generated/TablesWorld.h"

float GameProgressTables::GetDefine(const std::string& key) const { return Tables::Define::GetNumber(key); }

int64_t GameProgressTables::GetEventCycleBaseTs() const { return Tables::Define::GetEventCycleBaseTs(); }

// Both arguments are int64_t, so swapping them would still compile: the moment comes first and the
// cycle base second, as in GetLastOpenTs.
int GameProgressTables::GetEventNo(int64_t nowTs, int64_t baseTs) const {
    return Tables::EventCycleInfo::GetEventNo(nowTs, baseTs);
}

int64_t GameProgressTables::GetLastOpenTs(int64_t nowTs, int64_t baseTs) const {
    return Tables::EventCycleInfo::GetLastOpenTs(nowTs, baseTs);
}

// The event number itself is the row key. An unknown number gives 0, which a caller cannot tell
// apart from a row whose term is 0.
int32_t GameProgressTables::GetOpenTerm(int eventNo) const {
    const auto* row = Tables::WorldInfo::Get(eventNo);
    return row != nullptr ? row->openTerm() : 0;
}

int32_t GameProgressTables::GetCloseTerm(int eventNo) const {
    const auto* row = Tables::WorldInfo::Get(eventNo);
    return row != nullptr ? row->closeTerm() : 0;
}

std::optional<WorldType> GameProgressTables::GetWorldType(const std::string& worldKey) const {
    const auto* row = Tables::World::Get(worldKey);
    // The empty optional keeps an unknown world distinct from a real WorldType such as Main.
    if (row == nullptr) return std::nullopt;
    return row->worldType();
}

std::string GameProgressTables::GetEventWorldKey(int no) const { return Tables::World::GetEventWorldKey(no); }

int GameProgressTables::GetQuestSlot(const std::string& worldKey) const {
    return Tables::World::GetQuestSlot(worldKey);
}

std::optional<std::string> GameProgressTables::GetQuest(const std::string& worldKey, int questIndex) const {
    return Tables::Quest::GetQuest(worldKey, questIndex);
}

std::optional<IProgressTables::QuestRow> GameProgressTables::GetQuestRow(const std::string& questKey) const {
    const auto* row = Tables::Quest::Get(questKey);
    if (row == nullptr) return std::nullopt;
    QuestRow out;
    out.worldKey = row->worldKey();
    // Only Current gives true; every other check type collapses to false.
    out.currentCheck = row->condiCheckType() == CondiCheckType::Current;
    // Both enumerations carry the table's values.
    out.requireType = static_cast<QuestRequire>(row->questRequireType());
    // The amount is copied unconverted and has to be read together with requireType: 60 with
    // Direct is 60 as written, 60 with SecondMoney is 60 seconds of the world's profit.
    out.require = row->require;
    return out;
}

std::vector<IProgressTables::EventPassRow> GameProgressTables::GetEventPassList(WorldType wType) const {
    std::vector<EventPassRow> out;
    for (const auto* row : Tables::EventPass::GetList(wType)) {
        // The braces fill EventPassRow by position, so its fields must stay in the order key,
        // level, reqMoney.
        out.push_back({row->Key(), row->level(), row->reqMoney});
    }
    return out;
}

const std::string& GameProgressTables::GetRewardTargetKey(const std::string& rewardKey) const {
    // The method returns a reference, so the answer for a missing row needs storage that outlives
    // the call.
    static const std::string none;
    const auto* row = Tables::Reward::Get(rewardKey);
    // Both branches must be lvalues of the same type: if targetKey() returned by value, the
    // conditional would build a temporary and the returned reference would dangle.
    return row != nullptr ? row->targetKey() : none;
}

std::string GameProgressTables::GetPetRewardKey(const std::string& petKey) const {
    const auto* row = Tables::Pet::Get(petKey);
    return row != nullptr ? row->rewardKey() : std::string();
}

// An unknown research reports a maximum of 0, so level 0 already equals its cap.
int GameProgressTables::GetResearchMaxLv(const std::string& researchKey) const {
    const auto* row = Tables::Research::Get(researchKey);
    return row != nullptr ? row->maxLv() : 0;
}

std::string GameProgressTables::GetPackageLabKey() const { return Tables::Laboratory::GetPackageLabKey(); }

std::string GameProgressTables::GetLaboratoryUnlockKey() const {
    const auto* row = Tables::Unlock::Get(UnlockType::Laboratory);
    return row != nullptr ? row->Key() : std::string();
}

std::optional<IProgressTables::ShopRow> GameProgressTables::GetShopRow(const std::string& productKey) const {
    const auto* row = Tables::Shop::Get(productKey);
    if (row == nullptr) return std::nullopt;
    ShopRow out;
    // Both enumerations carry the table's values.
    out.resType = static_cast<ShopReset>(row->resType());
    out.resetValue = row->resetValue();
    out.coolTime = row->coolTime();
    out.buyLimit = row->buyLimit();
    // True for CurrencyType::Cash alone; any other currency reads as false.
    out.cash = row->currencyType() == CurrencyType::Cash;
    out.packageDiscount = row->category() == ShopCategory::PackageDiscount;
    out.subItemKey = row->subItemKey();
    out.unlockKey = row->unlockKey();
    return out;
}

std::vector<std::string> GameProgressTables::GetProductsByWorld(WorldType wType) const {
    return Tables::Shop::GetProductsByWorld(wType);
}

// Filters on the same category that GetShopRow reports as packageDiscount, with the world fixed to
// Main.
std::vector<std::string> GameProgressTables::GetDiscountPackages() const {
    return Tables::Shop::GetProducts(WorldType::Main, ShopCategory::PackageDiscount);
}

int GameProgressTables::GetOfflineBonusTimeSec(WorldType wType) const {
    return Tables::Shop::GetOfflineBonusTimeSec(wType);
}

std::optional<ProductType> GameProgressTables::GetProductType(const std::string& productKey) const {
    const auto* row = Tables::Product::Get(productKey);
    if (row == nullptr) return std::nullopt;
    return row->productType();
}

std::vector<std::string> GameProgressTables::GetProducts(ProductType type) const {
    return Tables::Product::GetProducts(type);
}
