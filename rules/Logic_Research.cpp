/*
 * Lists researches, works out their cost and duration, prices finishing early, and starts them in
 * a laboratory. Base values come from the research table, levels from the player's research
 * records, and the running research and its manager from the laboratory records; research stats
 * and the manager then scale the result. The instant price is built by a chain of methods, one per
 * time band, that pass the sum along. Starting a research changes the records first and then
 * notifies the screens. The rules throw when they need the player's records and none are open,
 * except that SetAllResearchAlarms simply returns.
 */
#include "rules/Logic_Research.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <stdexcept>

#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "Tessary/Util/EnumTraits.h"
#include "core/time/TimeMan.h"
#include "flow/AlarmNotice.h"
#include "flow/SoundManager.h"
#include "kinds/CondiInfo.h"
#include "kinds/Contents.h"
#include "rules/CondiManager.h"
#include "rules/Logic_SortigManager.h"
#include "rules/StatResearch.h"
#include "tables/Define.h"
#include "tables/Research.h"
#include "tables/TableResearchData.h"
#include "userdata/Laboratory.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/RecordNeighbours.h"
#include "userdata/ResearchInfo.h"
#include "userdata/User.h"
#include "userdata/UserConfig.h"
#include "userdata/UserDataCore.h"

// Callers of GetResearchs hold a reference to this storage, so a result needed after the next call
// has to be copied first.
std::vector<std::string> Logic_Research::findResearchs;

namespace {

// Each key names a price per minute inside its band, not a price for the whole span.
const std::string RESEARCH_INSTANT_10M = "RESEARCH_INSTANT_10M";
const std::string RESEARCH_INSTANT_1H = "RESEARCH_INSTANT_1H";
const std::string RESEARCH_INSTANT_1DAY = "RESEARCH_INSTANT_1DAY";
const std::string RESEARCH_INSTANT_ETC = "RESEARCH_INSTANT_ETC";

UserData::UserDataCore& ResearchData() {
    UserData::UserDataCore* data = User::data();
    if (data == nullptr) throw std::logic_error("the research rules need an open player");
    return *data;
}

// Counts and prices are whole numbers; a product past the int range stops at its end.
int Saturate(double value) {
    // NaN is the one value unequal to itself. It would pass through the clamp, and converting it
    // to int is undefined, as is converting a value out of range; 3000000000 therefore becomes
    // 2147483647.
    if (!(value == value)) return 0;  // not a number
    return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Started minutes are dropped: 119 seconds count as 1 minute.
int Minutes(int leftTime) { return leftTime / 60; }

}  // namespace

const std::vector<std::string>& Logic_Research::GetResearchs(ResearchType type) {
    findResearchs.clear();
    const auto& all = Tables::Research::GerAllResearchs(type);
    if (all.empty()) {
        LogEx::E(Log::Table, "no research of the type " + Tessary::EnumToString(type));
        return findResearchs;
    }
    // The first key of a type is its root and is listed even if the player does not have it yet.
    findResearchs.push_back(all.front());
    const auto resInfo = ResearchData().resInfo();
    for (const auto& key : all) {
        const auto* row = Tables::Research::Get(key);
        // Only a research the player has reveals its successors. With A owned and unlocking B and
        // C, the list is A, B, C.
        if (row == nullptr || row->unlockResearchs().empty() || !resInfo->HasResearch(key)) continue;
        findResearchs.insert(findResearchs.end(), row->unlockResearchs().begin(), row->unlockResearchs().end());
    }
    return findResearchs;
}

bool Logic_Research::HasNewDiscoverRes() {
    if (!ResearchData().labInfo()->HasEmptyLab()) return false;
    const auto resInfo = ResearchData().resInfo();
    const int total = resInfo->GetTotalLv();
    for (const auto& [key, row] : Tables::Research::datas()) {
        // The required level may equal the total: a missing research with unlock level 10 counts
        // at a total of 10.
        if (!resInfo->HasResearch(key) && row.unlockLv() <= total) return true;
    }
    return false;
}

bool Logic_Research::IsResearching(const std::string& rKey) {
    // Exact keys: "Research_Dismantle_1" lies inside "Research_Dismantle_10".
    for (const auto& [labKey, lab] : ResearchData().labInfo()->labs) {
        // The empty key is ruled out, since it would otherwise equal the empty research of an idle
        // laboratory.
        if (lab && lab->GetReserarch() == rKey && !rKey.empty()) return true;
    }
    return false;
}

int Logic_Research::GetResearchCost(const std::string& key, int lv) {
    const auto* row = Tables::Research::Get(key);
    if (row == nullptr) return 0;
    // The stat is the factor that remains, not the part taken off: 0.9 on a cost of 105 gives
    // 94.5, rounded down to 94.
    const float scale = StatResearch::In()->GetStat(STAT::R_ReduceResearchCost);
    return Saturate(std::floor(scale * static_cast<float>(row->GetResearchCost(lv))));
}

int Logic_Research::GetCurResCost(const std::string& labKey) {
    const std::string research = ResearchData().labInfo()->GetResearch(labKey);
    if (research.empty()) return 0;
    // Priced at the level the player has now, the same level GetResearchTime uses.
    return GetResearchCost(research, ResearchData().resInfo()->GetLv(research));
}

int Logic_Research::GetResearchTime(const std::string& resKey) {
    const auto* row = Tables::Research::Get(resKey);
    if (row == nullptr) return 0;
    const float scale = StatResearch::In()->GetStat(STAT::R_ReduceResearchDelay);
    const int t = row->GetResearchTime(ResearchData().resInfo()->GetLv(resKey));
    // Times round up while costs round down, so a scaled time of 94.5 seconds becomes 95.
    return Saturate(std::ceil(scale * static_cast<float>(t)));
}

int Logic_Research::GetResearchDelay(const std::string& manKey, const std::string& researchKey) {
    // Unlike the research stat, the manager's value is the part taken off, hence the subtraction.
    // Rounding happens twice: 1001 seconds at a factor of 0.9 become 901, and a reduction of 0.25
    // then gives 675.75, so 676.
    const float keep = 1.0f - Logic_SortigManager::GetReductionResTime(manKey);
    return Saturate(std::ceil(keep * static_cast<float>(GetResearchTime(researchKey))));
}

int Logic_Research::GetResearchDelay(const std::string& lKey) {
    const auto labInfo = ResearchData().labInfo();
    return GetResearchDelay(labInfo->GetManager(lKey), labInfo->GetResearch(lKey));
}

// Starts the chain of bands. With per-minute prices of 5, 3 and 1 in the first three bands, 90
// minutes cost 10 x 5, plus 50 x 3, plus 30 x 1, which is 230.
int Logic_Research::GetImmediatelyCost(int leftTime) { return GetImmediatelyCostPer10Min(leftTime); }

int Logic_Research::GetImmediatelyCostPer10Min(int leftTime) {
    // The first two bands cut the price to a whole number before multiplying; the later two
    // multiply first and round the product down.
    const int perMinute = Saturate(std::trunc(Tables::Define::GetNumber(RESEARCH_INSTANT_10M)));
    // Also covers zero and negative times, so the price never falls below that of one minute.
    if (leftTime <= 60) return perMinute;
    const int m = Minutes(leftTime);
    const int cost = Saturate(static_cast<double>(std::min(m, 10)) * perMinute);
    if (m <= 10) return cost;
    // The last argument tells the next band how many minutes are already priced.
    return GetImmediatelyCostPer1H(leftTime, cost, 10);
}

int Logic_Research::GetImmediatelyCostPer1H(int leftTime, int cost, int correction) {
    const int m = Minutes(leftTime);
    const int perMinute = Saturate(std::trunc(Tables::Define::GetNumber(RESEARCH_INSTANT_1H)));
    // This band covers minutes 11 to 60, at most 50 of them. The product is formed as a double so
    // that it cannot overflow before Saturate limits it.
    cost = Saturate(cost + static_cast<double>(std::min(m - correction, 50)) * perMinute);
    if (m <= 60) return cost;
    return GetImmediatelyCostPer1D(leftTime, cost, 60);
}

int Logic_Research::GetImmediatelyCostPer1D(int leftTime, int cost, int correction) {
    const int m = Minutes(leftTime);
    // Minutes 61 to 1440 make 1380, the rest of the first day.
    const int k = std::min(m - correction, 1380);
    cost = Saturate(cost + std::floor(Tables::Define::GetNumber(RESEARCH_INSTANT_1DAY) * static_cast<float>(k)));
    if (m <= 1440) return cost;
    return GetImmediatelyCostExcess1D(leftTime, cost);
}

int Logic_Research::GetImmediatelyCostExcess1D(int leftTime, int cost) {
    // Reached only past 1440 minutes, so at least one is left. This band has no upper end: two
    // days leave 1440 minutes to price here.
    const int rest = Minutes(leftTime) - 1440;
    return Saturate(cost + std::floor(Tables::Define::GetNumber(RESEARCH_INSTANT_ETC) * static_cast<double>(rest)));
}

void Logic_Research::OnStartResearch(const std::string& labKey, const std::string& resKey, int cost) {
    auto& data = ResearchData();
    const auto labInfo = data.labInfo();
    // Row and laboratory are both checked before the charge, so a refused start costs nothing.
    if (Tables::Research::Get(resKey) == nullptr) return;  // logged by the table
    if (!labInfo->HasLaboratory(labKey)) {
        LogEx::E(Log::to, "no laboratory " + labKey + " to start " + resKey + " in");
        return;
    }
    // The cost is charged as passed in; the caller works it out beforehand, for instance with
    // GetResearchCost.
    User::SubAsset(AssetKind::LabPoint, cost, Contents::Research);
    labInfo->SetResearch(labKey, resKey);
    if (data.userConfig()->labManAuto) {
        const std::string man = Logic_SortigManager::GetAutoEquipManagerKey(labKey);
        // Has to follow SetResearch, which clears the laboratory's manager and would undo the
        // placement.
        if (!man.empty()) labInfo->SetManager(labKey, man);
        // Sent even when no manager was found, with an empty key.
        Tessary::UIStateManager::Send("OnSetLabManager", man);
    }
    // The messages follow the record changes, so a screen that refreshes on them reads the new
    // state.
    Tessary::UIStateManager::Send("OnRefreshLab");
    Tessary::UIStateManager::Send("RefreshAsset");
    Tessary::UIStateManager::Send("OnStartResearch");
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("Sound_Sfx_Research_Equip");
    if (CondiManager* conditions = CondiManager::In()) {
        conditions->BroadCast(CondiCategory::Research, resKey, CondiAction::Start, CondiCheckType::Add,
                              Tessary::BigNum(1));
    }
}

std::function<void()> Logic_Research::GetResearchCompleteAction(const std::string& researchKey) {
    // Captures only the key, by value. The row and the translated texts are looked up when the
    // alarm fires, so they match the language in use then.
    return [researchKey] {
        const auto* row = Tables::Research::Get(researchKey);
        if (row == nullptr) return;
        AlarmNotice::Send(Tessary::StringFormat::Format("{0} {1}", StringEx::ToLang(row->nameKey()),
                                                        StringEx::ToLang("Lo_Laboratory_ResearchCompletion")),
                          Tables::Research::GetSprite(researchKey));
    };
}

void Logic_Research::SetAllResearchAlarms() {
    if (User::data() == nullptr) return;  // no player open: no laboratory runs
    const auto labInfo = ResearchData().labInfo();
    const auto resInfo = ResearchData().resInfo();
    // Read once, so the remaining times of the laboratories are measured from the same moment.
    const int64_t now = TimeMan::NowJs();
    for (const auto& [labKey, lab] : labInfo->labs) {
        if (!lab || !lab->HasResearch()) continue;
        const std::string research = lab->GetReserarch();
        const auto* row = Tables::Research::Get(research);
        // A research at its top level has nothing left to finish.
        if (row == nullptr || row->IsMaxLv(resInfo->GetLv(research))) continue;
        const int left = std::max(0, lab->GetLeftCoolTime(now));
        Tessary::EventStateManager::Send("SetResearchAlarm", research, left, GetResearchCompleteAction(research));
    }
}

std::string Logic_Research::ConvertEffectValueToString(const std::string& resKey, int lv) {
    const auto* row = Tables::Research::Get(resKey);
    if (row == nullptr) return {};
    const float v = row->GetEffectValue(lv);
    // The stat decides the unit: a plain count, seconds, or a fraction shown as a percentage with
    // at most one decimal, so 0.125 reads as 12.5 percent.
    switch (row->stat()) {
        case STAT::R_QuestRewardIncreaseGem:
        case STAT::R_QuestRewardIncreaseHammer: return Tessary::StringFormat::Format("{0}", v);
        case STAT::R_Burning_IncTime: return Tessary::StringFormat::Format("{0}s", v);
        default: return Tessary::StringFormat::Format("{0:0.# }%", v * 100.0f);
    }
}

std::string Logic_Research::GetResearchNameAndLv(const std::string& resKey, int lv) {
    const auto* row = Tables::Research::Get(resKey);
    if (row == nullptr) return {};
    return Tessary::StringFormat::Format("{0} {1}", StringEx::ToLang(row->nameKey()), StringEx::ToLv(lv));
}

std::string Logic_Research::GetCurLvToMaxLv(const std::string& resKey) {
    const auto* row = Tables::Research::Get(resKey);
    if (row == nullptr) return {};
    // The translated text is part of the format string and takes the level as {0}; the appended
    // part adds the maximum as {1}.
    return Tessary::StringFormat::Format(StringEx::ToLang("Lo_UI_LvDot") + "/{1}",
                                         ResearchData().resInfo()->GetLv(resKey), row->maxLv());
}
