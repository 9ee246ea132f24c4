/*
 * Answers what the player's research is worth, as values already converted for use in formulas.
 * Global stats have one research row each and are cached in _stats, which GetStat reads after
 * Refresh. Per-factory stats are looked up by stat and lab target, and their values are worked out
 * from the current level on each call. Init has to bind the keys and zero the stats before it
 * calculates, and GetStat runs it when nobody has. The booster and staff slot methods then apply
 * those values to table constants and costs, in the main world alone.
 */
#include "rules/StatResearch.h"

#include <cmath>
#include <stdexcept>

#include "Tessary/Util/EnumTraits.h"
#include "Tessary/Log/LogEx.h"
#include "tables/LabTarget.h"
#include "tables/Define.h"
#include "tables/Factory.h"
#include "tables/Research.h"
#include "tables/TableFactoryData.h"
#include "tables/TableResearchData.h"
#include "userdata/ResearchInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

using Tessary::BigNum;

namespace {

const std::string ADS_BOOSTER_PROFITRATE = "ADS_BOOSTER_PROFITRATE";
const std::string ADS_BOOSTER_MAXTIME = "ADS_BOOSTER_MAXTIME";
const std::string ADS_BOOSTER_TIME = "ADS_BOOSTER_TIME";
const std::string DISMANTLE_BURNING_RATE = "Research_Dismantle_3";
const std::string DISMANTLE_BURNING_TIME = "Research_Dismantle_4";

int ResearchLv(const std::string& key) {
    UserData::UserDataCore* data = User::data();
    return data != nullptr ? data->resInfo()->GetLv(key) : 0;
}

// A research's lab target names the factory kind it serves; only these three kinds have one.
std::optional<LabTarget> TargetOf(FactoryType type) {
    switch (type) {
        case FactoryType::Dismantle: return LabTarget::Dismantle;
        case FactoryType::Manufacture: return LabTarget::Manufacture;
        case FactoryType::Sale: return LabTarget::Sale;
        default: return std::nullopt;
    }
}

}  // namespace

// The order matters: _CalcStats walks the keys bound first, and _BindStats running after it would
// wipe the results back to 0.
void StatResearch::Init() {
    _BindKeys();
    _BindStats();
    _CalcStats();
    _bound = true;
}

// Rebinds without calculating, so the cached stats stand at 0 until _CalcStats runs.
void StatResearch::_NewStats() {
    _BindKeys();
    _BindStats();
}

void StatResearch::_BindKeys() {
    _researchs.clear();
    _factoryResearchs.clear();
    for (const auto& [key, row] : Tables::Research::datas()) {
        const STAT stat = row.stat();
        // Such a stat may have a row for each lab target, so one key per stat cannot hold it;
        // _GetResearchKey finds the row by target instead.
        if (IsPerFactory(stat)) continue;
        // One row per global stat; a second one is a data error and the first keeps the stat.
        if (const auto [it, added] = _researchs.emplace(stat, key); !added) {
            LogEx::E(Log::Table, "research " + key + " repeats the stat " + Tessary::EnumToString(stat) + " of " +
                                     it->second + "; it is ignored");
        }
    }
}

void StatResearch::_BindStats() {
    _stats.clear();
    // Gives each global stat an entry even if no research row serves it, so GetStat returns 0 for
    // it and throws just for stats that are not global.
    for (const STAT stat : GLOBAL_STATS) _stats[stat] = 0.0f;
}

void StatResearch::_CalcStats() {
    for (const auto& [stat, key] : _researchs) _stats[stat] = _GetValue(key);
    // Cleared after the loop, once the cached values match the research levels.
    isDirty = false;
}

float StatResearch::GetStat(STAT stat) {
    // The title binds the research before the world reads it; a reader that comes first binds it here.
    if (!_bound) Init();
    Refresh();
    const auto it = _stats.find(stat);
    if (it == _stats.end()) throw std::out_of_range("stat: " + Tessary::EnumToString(stat));
    return it->second;
}

// Skips the cache and does not bind: it works from the current level, but before Init has run it
// finds no key and returns 0.
float StatResearch::GetValue(STAT stat) {
    const auto key = _GetResearchKey(stat);
    return key ? _GetValue(*key) : 0.0f;
}

float StatResearch::CalcValues(const std::string& researchKey, float effect) {
    const auto* row = Tables::Research::Get(researchKey);
    return row != nullptr ? Convert(row->statCalcType(), effect) : 0.0f;
}

// Sum and Mul effects are used as they stand, while the other two kinds are turned into a factor
// first. An effect must pass through here just once.
float StatResearch::Convert(StatCalcType type, float effect) {
    switch (type) {
        case StatCalcType::Sum:
        case StatCalcType::Mul: return effect;
        case StatCalcType::IncMul: return IncMul(effect);
        case StatCalcType::DecMul: return DecMul(effect);
    }
    throw std::out_of_range("statCalcType: " + Tessary::EnumToString(type));
}

float StatResearch::_GetValue(const std::string& researchKey) const {
    const auto* row = Tables::Research::Get(researchKey);
    if (row == nullptr) return 0.0f;
    return Convert(row->statCalcType(), row->GetEffectValue(ResearchLv(researchKey)));
}

const std::string* StatResearch::_GetResearchKey(const std::string& facKey, STAT stat) const {
    const auto* facRow = Tables::Factory::Get(facKey);
    return facRow != nullptr ? _GetResearchKey(facRow->factoryType(), stat) : nullptr;
}

const std::string* StatResearch::_GetResearchKey(FactoryType type, STAT stat) const {
    const auto target = TargetOf(type);
    if (!target) return nullptr;
    const auto slot = std::make_pair(stat, static_cast<int>(*target));
    // A stored null is a valid answer meaning that no row matches, so a miss does not search the
    // table again.
    if (const auto it = _factoryResearchs.find(slot); it != _factoryResearchs.end()) return it->second;
    const std::string* found = nullptr;
    for (const auto& [key, row] : Tables::Research::datas()) {
        if (row.stat() == stat && row.LabTarget() == *target) {
            // The first match in table order wins. The pointer aims at the key inside the table,
            // so _BindKeys must clear this cache when the rows change.
            found = &key;
            break;
        }
    }
    _factoryResearchs.emplace(slot, found);
    return found;
}

const std::string* StatResearch::_GetResearchKey(STAT stat) const {
    const auto it = _researchs.find(stat);
    return it != _researchs.end() ? &it->second : nullptr;
}

float StatResearch::GetReduceLvUpCost(const std::string& facKey) const {
    const auto key = _GetResearchKey(facKey, STAT::R_LvUpCost);
    // Without a matching research the answer is 1, which leaves a multiplied cost unchanged; the
    // burning getters answer 0 instead.
    return key ? _GetValue(*key) : 1.0f;
}

float StatResearch::GetBurningRate(const std::string& facKey, WorldType wType) const {
    if (wType != WorldType::Main) return 0.0f;
    const auto key = _GetResearchKey(facKey, STAT::R_Burning_Rate);
    return key ? _GetValue(*key) : 0.0f;
}

float StatResearch::GetBurningTime(const std::string& facKey, WorldType wType) const {
    if (wType != WorldType::Main) return 0.0f;
    const auto key = _GetResearchKey(facKey, STAT::R_Burning_IncTime);
    return key ? _GetValue(*key) : 0.0f;
}

// Reads one fixed research row, with no factory lookup and no world check, so the caller decides
// where it applies.
float StatResearch::GetDismantleBurningRate() const { return _GetValue(DISMANTLE_BURNING_RATE); }

float StatResearch::GetDismantleBurningTime() const { return _GetValue(DISMANTLE_BURNING_TIME); }

float StatResearch::GetBoosterProfit(WorldType wType) {
    const float rate = Tables::Define::GetNumber(ADS_BOOSTER_PROFITRATE);
    return wType == WorldType::Main ? rate * GetStat(STAT::R_BoosterEffectUp) : rate;
}

int StatResearch::GetBoosterMaxTime(WorldType wType) {
    const int m = Tables::Define::GetWhole(ADS_BOOSTER_MAXTIME);
    if (wType != WorldType::Main) return m;
    // Rounds up so that a fraction is not lost in the cast: 1.25 x 30 = 37.5 becomes 38.
    return static_cast<int>(std::ceil(GetStat(STAT::R_BoosterMaxTimeUp) * static_cast<float>(m)));
}

int StatResearch::GetBoosterChargeTime(WorldType wType) {
    const int t = Tables::Define::GetWhole(ADS_BOOSTER_TIME);
    if (wType != WorldType::Main) return t;
    return static_cast<int>(std::ceil(GetStat(STAT::R_BoosterMaxTimeUp) * static_cast<float>(t)));
}

BigNum StatResearch::GetStaffSlotCost(const std::string& facKey, int slotIndex, WorldType wType) {
    BigNum cost = Tables::Factory::GetStaffSlotCost(facKey, slotIndex);
    if (wType != WorldType::Main) return cost;
    // The index counts from 0 while the stat names count from 1, so index 1 uses the stat ending
    // in 2. A cost of 1000 at 0.9 becomes 900; index 0 and those above 2 keep the table's cost.
    if (slotIndex == 1) cost *= BigNum(GetStat(STAT::R_ReduceSlotCost_Staff_2));
    if (slotIndex == 2) cost *= BigNum(GetStat(STAT::R_ReduceSlotCost_Staff_3));
    return cost;
}
