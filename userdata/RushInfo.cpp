/*
 * Keeps the manager slots of a rush and turns elapsed time into free rush cards. RushInfo picks
 * the Data for a rush type and passes slot changes on to it, while the counts and level sums walk
 * its slots directly. startTs, in milliseconds, is the shared clock: GetLeftCoolTime measures from
 * it, and RefreshRushCard moves it forward by one interval per card.
 */
#include "userdata/RushInfo.h"

#include <stdexcept>
#include <string>

#include "core/time/TimeMan.h"
#include "userdata/IProgressRules.h"
#include "userdata/IProgressTables.h"
#include "userdata/LeftTime.h"
#include "userdata/ProgressNeighbours.h"
#include "userdata/RecordCast.h"
#include "userdata/ManagerInfo.h"
#include "userdata/RecordJson.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UserData {
namespace {

// A slot without a manager may hold nothing or an empty string; both count as empty.
bool HasManagerKey(const std::optional<std::string>& manager) { return manager && !manager->empty(); }

int32_t CardInterval() {
    static const std::string KEY = "RUSH_CARD_INTERVAL";  // made once: the clock asks every second
    return static_cast<int32_t>(ProgressNeighbours::Tables().GetDefine(KEY));
}

}  // namespace

void Data::Init() { RecordFields::Reset(*this); }

void Data::Copy(const Data& data) { RecordFields::Copy(*this, data); }

// A slot that exists keeps its manager, so adding it again changes nothing.
void Data::AddSlot(int32_t idx) {
    if (!slots.ContainsKey(idx)) slots.Put(idx, std::string());
}

std::optional<std::string> Data::GetManager(int32_t idx) const {
    const auto* slot = slots.Find(idx);
    return slot ? *slot : std::nullopt;
}

// An index without a slot is ignored: AddSlot has to come first.
void Data::SetManager(int32_t idx, const std::string& manKey) {
    if (auto* slot = slots.Find(idx)) *slot = manKey;
}

void Data::RemoveManager(int32_t idx) {
    if (auto* slot = slots.Find(idx); slot && HasManagerKey(*slot)) *slot = std::string();
}

bool Data::HasEmptySlot() const {
    for (const auto& [idx, manager] : slots) {
        if (!HasManagerKey(manager)) return true;
    }
    return false;
}

void Data::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void Data::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

void RushInfo::Copy(const IUserData* other) { RecordFields::Copy(*this, RecordCast<RushInfo>(other)); }

void RushInfo::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void RushInfo::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

Data& RushInfo::GetData(RushType rushType) {
    if (rushType == RushType::GoldRush) return goldRush;
    throw std::out_of_range("rushType");
}

const Data& RushInfo::GetData(RushType rushType) const {
    if (rushType == RushType::GoldRush) return goldRush;
    throw std::out_of_range("rushType");
}

// An emptied slot holds an empty string, so manKey must not be empty for a true answer to mean a
// placed manager.
bool RushInfo::IsPlacementManager(RushType type, const std::string& manKey) const {
    for (const auto& [idx, manager] : GetData(type).slots) {
        if (manager && *manager == manKey) return true;
    }
    return false;
}

int RushInfo::GetTotalManCount(RushType type) const {
    int count = 0;
    for (const auto& [idx, manager] : GetData(type).slots) {
        if (HasManagerKey(manager)) ++count;
    }
    return count;
}

int RushInfo::GetTotalManLv(RushType type) const {
    int total = 0;
    for (const auto& [idx, manager] : GetData(type).slots) {
        // Levels are read from the manager record at each call, so a level-up counts without
        // touching the slot.
        if (HasManagerKey(manager)) total += User::data()->manInfo()->GetLv(*manager);
    }
    return total;
}

int RushInfo::GetLeftCoolTime(RushType type) const {
    return GetLeftSecBounded(TimeMan::NowJs(), GetData(type).startTs, CardInterval());
}

void RushInfo::RefreshRushCard(RushType type) {
    Data& data = GetData(type);
    IProgressRules& rules = ProgressNeighbours::Rules();
    const int64_t now = TimeMan::NowJs();
    // A device clock set back before the interval began restarts it now, so the card is not held back longer.
    if (data.startTs > now) data.startTs = now;
    const int64_t interval = CardInterval();
    // Without a positive interval startTs would not advance, and only the card cap could end the
    // loop below.
    if (interval <= 0) return;
    // With an interval of 600 s and startTs 1500 s ago, two cards are granted and startTs ends 300
    // s ago, so the part interval carries over. At the cap the loop stops without moving startTs.
    while (!rules.HasEnoughRushCard() && GetLeftCoolTime(type) <= 0) {
        User::AddAsset(AssetKind::RushCard, 1, Contents::GoldRush);
        data.startTs += interval * 1000;
    }
}

void RushInfo::SetChargeTime(RushType type) { GetData(type).SetChargeTime(TimeMan::NowJs()); }

}  // namespace UserData
