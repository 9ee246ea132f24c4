/*
 * Answers what a factory's level-ups cost and how many the player can pay for, whether its
 * managers are strong enough to run it automatically, and which managers can be placed in it.
 * Costs combine a geometric series from the factory table with manager and research factors, and
 * the affordability checks build on that one cost. Automatic equipping empties the slots, fills
 * them again from the sorted candidates and sends a game message for each change. Most lookups
 * start from the factory's table row and fall back to a neutral value without one, while functions
 * that read player records throw when no player is open.
 */
#include "rules/Logic_Factory.h"

#include <stdexcept>

#include "Tessary/Log/LogEx.h"
#include "Tessary/State/GameStateManager.h"
#include "flow/CachedDataManager.h"
#include "rules/IUnlockWorldLevels.h"
#include "rules/Logic_SortigManager.h"
#include "rules/RuleNeighbours.h"
#include "tables/Define.h"
#include "tables/FactoryEvolution.h"
#include "tables/WorldInfo.h"
#include "userdata/Bigset.h"
#include "userdata/FactoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/User.h"
#include "userdata/UserConfig.h"
#include "userdata/UserDataCore.h"
#include "rules/StatCalcFactory.h"
#include "rules/StatResearch.h"

#include "tables/Factory.h"
#include "tables/FactoryNames.h"
#include "tables/TableFactoryData.h"
#include "tables/World.h"

namespace {

[[noreturn]] void ThrowType(FactoryType type) { throw std::out_of_range("type: " + Tessary::EnumToString(type)); }

using Tessary::BigNum;

const std::string BIGSALE_PROFIT_RATE = "BIGSALE_PROFIT_RATE";

UserData::UserDataCore& Data() {
    UserData::UserDataCore* data = User::data();
    if (data == nullptr) throw std::logic_error("the factory rules need an open player");
    return *data;
}

// Whether one of the factory's placed managers has reached the level.
bool HasManagerAtLv(const std::string& facKey, int reqLv) {
    const auto factory = Data().facInfo()->Get(facKey);
    if (!factory || factory->managers.Count() == 0) return false;
    const auto manInfo = Data().manInfo();
    for (const auto& [slot, manKey] : factory->managers) {
        if (manInfo->GetLv(manKey) >= reqLv) return true;
    }
    return false;
}

// The requirement hangs on the evolution stage that the level belongs to, not on the level itself,
// so it changes only when a level-up crosses into another stage.
int ReqAutoLvAt(const Tessary::Table::TableFactoryData& row, int lv) {
    return row.GetReqAutoLv(Tables::FactoryEvolution::GetEvolutionLv(row.evLvUpType(), lv));
}

}  // namespace

// The one list that GetUsableManagers refills and hands out by reference.
std::vector<std::string> Logic_Factory::_temps;

namespace {

// The price of lvUpCount levels starting from curLv, with the row already looked up, so that
// callers holding it need no second lookup.
BigNum LvUpCost(const Tessary::Table::TableFactoryData& row, const std::string& facKey, int curLv, int lvUpCount) {
    const float m = row.upCostMultiple();
    const BigNum managers = StatCalcFactory::GetManagersLvUpCost(row, facKey);
    // Stays 1, and so changes nothing, outside the main world or when the factory type has no
    // research for this stat.
    float research = 1.0f;
    if (row.worldType() == WorldType::Main) {
        auto& stats = *StatResearch::In();
        if (const std::string* key = stats._GetResearchKey(row.factoryType(), STAT::R_LvUpCost)) {
            research = stats._GetValue(*key);
        }
    }
    // The exponent is curLv - 1 because level 1 pays the default cost unscaled.
    const BigNum a = row.upCostDefault() * BigNum::Pow(static_cast<double>(m), curLv - 1);
    BigNum d;
    if (m == 1.0f) {
        // A ratio of 1 prices every level alike: the limit of the sum is n equal prices.
        d = a * BigNum(lvUpCount);
    } else {
        // With default cost 10, multiple 2, level 3 and two level-ups: a is 40, b is 3, and 40 x 3
        // / 1 = 120, which is 40 for the first level plus 80 for the second.
        const BigNum b = BigNum::Pow(static_cast<double>(m), lvUpCount) - BigNum(1);
        d = a * b / BigNum(m - 1.0f);
    }
    BigNum f = d * managers * BigNum(research);
    // The factors are applied before truncating, so rounding happens once on the whole sum. The
    // floor of 1 keeps a strong reduction from making a level free, and lets GetMaxLvUpCount
    // divide by this cost.
    return BigNum::Max(BigNum(1), f.Truncate());
}

}  // namespace

BigNum Logic_Factory::GetLvUpCost(const std::string& facKey, int curLv, int lvUpCount) {
    const auto* row = Tables::Factory::Get(facKey);
    return row != nullptr ? LvUpCost(*row, facKey, curLv, lvUpCount) : BigNum();
}

// Solves the cost series for its length, taking the price of the next single level, with its
// manager and research factors, as the first term.
int Logic_Factory::GetMaxLvUpCount(const std::string& facKey, int curLv, BigsetKind costType) {
    const auto* row = Tables::Factory::Get(facKey);
    if (row == nullptr) return 0;
    const BigNum owned = Data().bigset()->Get(costType);
    const BigNum p1 = GetLvUpCost(facKey, curLv, 1);
    const float m = row->upCostMultiple();
    if (m == 1.0f) return BigNum::FloorToInt(owned / p1);
    // Owning 500 with a next price of 40 and multiple 2 gives x = 13.5, whose base-2 logarithm is
    // about 3.75, so 3 levels: 40 + 80 + 160 = 280, while a fourth at 320 would exceed 500.
    const BigNum x = owned * BigNum(m - 1.0f) / p1 + BigNum(1);
    return std::max(0, BigNum::FloorToInt(BigNum::Log(x, static_cast<double>(m))));
}

bool Logic_Factory::IsLvUpPossible(const std::string& facKey, int curLv, int tryLvUpCount, BigsetKind costType) {
    const auto* row = Tables::Factory::Get(facKey);
    if (row == nullptr) return false;
    return Data().bigset()->Get(costType) >= LvUpCost(*row, facKey, curLv, tryLvUpCount);
}

// Returns a number of levels to add, not a target level. The player's x1 or xMax setting decides
// how it is chosen; another setting throws, even for an unknown factory.
int Logic_Factory::GetNextPossibleLv(const std::string& facKey, int curLv, BigsetKind costType) {
    auto& data = Data();
    const UserData::LvUpType mode = data.userConfig()->lvUpState;
    if (mode != UserData::LvUpType::x1 && mode != UserData::LvUpType::xMax) {
        throw std::out_of_range("lvUpState: " + Tessary::EnumToString(mode));
    }
    const auto* row = Tables::Factory::Get(facKey);
    if (row == nullptr) return 0;
    const BigNum wallet = data.bigset()->Get(costType);
    if (mode == UserData::LvUpType::x1) return wallet >= LvUpCost(*row, facKey, curLv, 1) ? 1 : 0;
    // The distance to the next evolution threshold: from level 20 with the next one at 25, d is 5.
    // In xMax mode a purchase stops there even when the wallet could pay for more.
    const int d = Tables::FactoryEvolution::GetNextRequireLv(row->evLvUpType(), curLv) - curLv;
    if (d > 0 && wallet >= LvUpCost(*row, facKey, curLv, d)) return d;
    // Reached when the threshold is too dear or no higher one lies ahead; then the wallet alone
    // sets the count.
    return GetMaxLvUpCount(facKey, curLv, costType);
}

int Logic_Factory::GetRequireAutoLv(const std::string& facKey) {
    const auto* row = Tables::Factory::Get(facKey);
    if (row == nullptr) return 0;
    return ReqAutoLvAt(*row, Data().facInfo()->GetLv(facKey));
}

bool Logic_Factory::IsFactoryAuto(const std::string& facKey) {
    // Checked here because GetRequireAutoLv answers 0 for an unknown factory, a level that would
    // exclude hardly any manager.
    if (Tables::Factory::Get(facKey) == nullptr) return false;
    return HasManagerAtLv(facKey, GetRequireAutoLv(facKey));
}

// The same test as IsFactoryAuto, but against the level the factory would have after addLv more
// levels. A false answer warns that the level-up reaches a stage for which no placed manager is
// strong enough.
bool Logic_Factory::IsEnoughNextAutoLv(const std::string& facKey, int addLv) {
    const auto* row = Tables::Factory::Get(facKey);
    if (row == nullptr) return false;
    return HasManagerAtLv(facKey, ReqAutoLvAt(*row, Data().facInfo()->GetLv(facKey) + addLv));
}

// The index counts from 0: slot 0 needs no unlock, and index 1 is the second slot. An index beyond
// the listed ones also answers None, while an unknown factory type throws.
UnlockType Logic_Factory::GetManagerSlotUnlockType(FactoryType type, int index) {
    switch (type) {
        case FactoryType::Dismantle:
            if (index == 1) return UnlockType::Dismanatle_ManagerSlot_2;
            if (index == 2) return UnlockType::Dismanatle_ManagerSlot_3;
            if (index == 3) return UnlockType::Dismanatle_ManagerSlot_4;
            return UnlockType::None;
        case FactoryType::Sale:
            if (index == 1) return UnlockType::Sale_ManagerSlot_2;
            if (index == 2) return UnlockType::Sale_ManagerSlot_3;
            return UnlockType::None;
        case FactoryType::Produce:
        case FactoryType::Manufacture:
        case FactoryType::Pachinko: return UnlockType::None;
        default: ThrowType(type);
    }
}

int Logic_Factory::GetManagerSlotUnlockWorldLv(FactoryType type, int index) {
    const UnlockType unlock = GetManagerSlotUnlockType(type, index);
    // 0 stands for a slot that no world level holds back; a missing unlock manager gives the same
    // answer, but is logged.
    if (unlock == UnlockType::None) return 0;
    const IUnlockWorldLevels* unlocks = RuleNeighbours::unlocks();
    if (unlocks == nullptr) {
        LogEx::E(Log::to, "no unlock manager answers the world level of " + Tessary::EnumToString(unlock));
        return 0;
    }
    return unlocks->GetUnlockWorldLevel(unlock);
}

CurrencyType Logic_Factory::GetCurrencyType(const std::string& facKey) {
    const auto* row = Tables::Factory::Get(facKey);
    return row != nullptr ? Tables::WorldInfo::GetMainCurrency(row->worldType()) : CurrencyType::Free;
}

BigsetKind Logic_Factory::GetCostType(const std::string& facKey) {
    const auto* row = Tables::Factory::Get(facKey);
    return row != nullptr ? Tables::WorldInfo::GetMainBigset(row->worldType()) : BigsetKind::Money;
}

BigNum Logic_Factory::CalcEarnMoney(WorldType, bool isBigDeal, const BigNum& bigDealProfit, const BigNum& loadAmount) {
    if (!isBigDeal) return loadAmount;
    // With a rate of 2, a big-deal profit of 1.5 and a load of 100, the sale earns 300; an
    // ordinary sale earns the load itself. The world type has no influence.
    return loadAmount * (BigNum(Tables::Define::GetNumber(BIGSALE_PROFIT_RATE)) * bigDealProfit);
}

void Logic_Factory::AutoEquipManagers(WorldType worldType, const std::string& facKey) {
    if (!Data().facInfo()->Get(facKey)) return;  // logged by the record
    // Removal comes before equipping, so the new managers go into emptied slots and the messages
    // for leaving managers precede those for arriving ones.
    _RemoveFactoryManagers(facKey);
    _EquipAllManagers(worldType, facKey);
    // Also when no world runs to hear the placement messages.
    if (CachedDataManager* cached = CachedDataManager::In()) cached->SetDirty();
}

void Logic_Factory::_RemoveFactoryManagers(const std::string& facKey) {
    const auto facInfo = Data().facInfo();
    const int slots = facInfo->GetManagerSlotCount(facKey);
    for (int slot = 0; slot < slots; ++slot) {
        const auto manKey = facInfo->GetManager(facKey, slot);
        if (!manKey) continue;
        // The record changes before the message is sent, so a handler that looks the slot up finds
        // the manager already gone. _EquipAllManagers keeps the same order when it places one.
        facInfo->RemoveManager(facKey, slot);
        Tessary::GameStateManager::Send("RemoveManager", facKey, *manKey);
    }
}

void Logic_Factory::_EquipAllManagers(WorldType worldType, const std::string& facKey) {
    const auto facInfo = Data().facInfo();
    if (!facInfo->IsActivation(facKey)) return;
    // A copy: the handlers of "SpawnManager" may ask the sorting rules again, which refill their list.
    const std::vector<std::string> placeable = Logic_SortigManager::GetFactoryPlacableMans(worldType, facKey);
    const int slots = facInfo->GetManagerSlotCount(facKey);
    // Stops at the shorter of the two: with 3 slots and 2 candidates, slots 0 and 1 are filled in
    // list order and slot 2 stays empty.
    for (int i = 0; i < slots && i < static_cast<int>(placeable.size()); ++i) {
        facInfo->PlaceManager(facKey, i, placeable[static_cast<size_t>(i)]);
        Tessary::GameStateManager::Send("SpawnManager", facKey, placeable[static_cast<size_t>(i)], i);
    }
}

bool Logic_Factory::HasPlacableManager(const std::string& facKey) {
    const auto* row = Tables::Factory::Get(facKey);
    if (row == nullptr) return false;
    const auto& mans = Data().manInfo()->GetManagers(row->worldType(), row->factoryType());
    // The second test drops managers already placed in a factory. It refills the shared list, so a
    // result kept by reference from an earlier GetUsableManagers call changes here.
    return !mans.empty() && !GetUsableManagers(mans).empty();
}

// Keeps the input order. The returned reference holds its content only until the next call, so
// copy the list to keep it longer.
const std::vector<std::string>& Logic_Factory::GetUsableManagers(const std::vector<std::string>& manKeys) {
    // manKeys must not be the list this function returned earlier: it would be emptied here before
    // being read.
    _temps.clear();
    const auto facInfo = Data().facInfo();
    for (const auto& key : manKeys) {
        if (!facInfo->IsPlacedManager(key)) _temps.push_back(key);
    }
    return _temps;
}

STAT Logic_Factory::GetMainStatKind(const std::string& facKey) {
    const auto* row = Tables::Factory::Get(facKey);
    if (row == nullptr) return STAT::None;
    switch (row->factoryType()) {
        case FactoryType::Dismantle: return STAT::F_DismantleATK;
        case FactoryType::Produce:
        case FactoryType::Manufacture: return STAT::F_UpgradePower;
        case FactoryType::Sale: return STAT::F_SaleCapacity;
        case FactoryType::Pachinko: return STAT::F_PachinkoAssetProfit;
        default: ThrowType(row->factoryType());
    }
}

// The first factory of the type in the world's table order, as a pointer to the listed key, or
// null when the world has none. Keys without a table row are passed over.
const std::string* Logic_Factory::GetFacKeyFromFacType(const std::string& worldKey, FactoryType type) {
    for (const auto& key : Tables::World::GetWorldFactories(worldKey)) {
        const auto* row = Tables::Factory::Get(key);
        if (row != nullptr && row->factoryType() == type) return &key;
    }
    return nullptr;
}

std::string Logic_Factory::GetFactoryTypeName(FactoryType type, ManufactureType manufactureType) {
    return FactoryNames::TypeName(type, manufactureType);
}

std::string Logic_Factory::GetManufactureType(ManufactureType t) { return FactoryNames::ManufactureName(t); }

std::string Logic_Factory::GetManagerFactoryTypeName(FactoryType type) { return FactoryNames::ManagerTypeName(type); }
