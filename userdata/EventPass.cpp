/*
 * Turns the running total of event currency into a pass level and keeps a separate claim record
 * for each reward track. AddExp raises the total and CalcLv derives the level afresh from the
 * table rows, so the stored level follows from the total. Claims are looked up through GetRcvs,
 * which maps a reward type to its track, while pet questions go through the table's reward keys.
 */
#include "userdata/EventPass.h"

#include "Tessary/Log/LogEx.h"
#include "userdata/IProgressTables.h"
#include "userdata/ProgressNeighbours.h"
#include "userdata/RecordJson.h"

namespace UserData {

void EventPass::Init() { RecordFields::Reset(*this); }

int EventPass::AddExp(WorldType wType, const Tessary::BigNum& adder) {
    exp = exp + adder;
    return CalcLv(wType, lv);
}

int EventPass::CalcLv(WorldType wType, int beforeLv) {
    // Counts the leading rows whose reqMoney the total covers, so the rows must run in rising
    // reqMoney. With requirements 0, 10 and 30 and a total of 12 the count is 2; from level 1 that
    // returns 1.
    const auto rows = ProgressNeighbours::Tables().GetEventPassList(wType);
    if (rows.empty()) return 0;
    const auto isMax = [&](int level) { return level >= rows.back().level; };
    // At the top level nothing is recalculated, though AddExp has still raised exp.
    if (isMax(beforeLv)) return 0;
    int i = 0;
    for (const auto& row : rows) {
        if (row.reqMoney > exp) break;
        ++i;
    }
    if (isMax(i)) i = static_cast<int>(rows.size());
    lv = i;
    return i - beforeLv;
}

DicT<bool>& EventPass::GetRcvs(EventRewardType type) {
    switch (type) {
        case EventRewardType::Normal:
            return nRcvs;
        case EventRewardType::Premium:
            return pRcvs;
    }
    throw std::out_of_range("type");
}

const DicT<bool>& EventPass::GetRcvs(EventRewardType type) const { return const_cast<EventPass*>(this)->GetRcvs(type); }

bool EventPass::RcvReward(const std::string& passKey, EventRewardType type) {
    if (!GetRcvs(type).TryAddValue(passKey, true)) {
        LogEx::W(Log::to, "the event pass reward was received already: " + passKey);
        return false;
    }
    return true;
}

bool EventPass::HasSamePetReward(const std::string& petKey, EventRewardType type) const {
    return dPet.GetData(type).HasSameValue(ProgressNeighbours::Tables().GetPetRewardKey(petKey));
}

bool EventPass::HasSamePetReward(const std::string& petKey) const {
    return HasSamePetReward(petKey, EventRewardType::Normal) || HasSamePetReward(petKey, EventRewardType::Premium);
}

std::vector<std::string> EventPass::GetPets() const {
    const IProgressTables& tables = ProgressNeighbours::Tables();
    std::vector<std::string> pets;
    for (const DynamicReward* track : {&dPet.normal, &dPet.premium}) {
        for (const auto& [key, rewardKey] : track->rewards) pets.push_back(tables.GetRewardTargetKey(rewardKey));
    }
    return pets;
}

void EventPass::ClearEventMode() {
    lv = 0;
    exp = Tessary::BigNum();
    nRcvs.Clear();
    pRcvs.Clear();
    dPet.Clear();
    passTime.ClearEventMode();
    rcvedRankReward = false;
}

void EventPass::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void EventPass::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

}  // namespace UserData
