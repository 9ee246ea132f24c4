/*
 * Tracks which world the player is in, with one slot for the main world and one for the event
 * worlds. Calls name a world by type or by key; the game tables turn a key into a type, and the
 * type picks the slot. Entering a world overwrites part of its slot, while ending an event empties
 * the event slot and settles the event number. The tables and the pass state are reached through
 * RecordNeighbours, and the current time through TimeMan or the caller.
 */
#include "userdata/World.h"

#include <charconv>
#include <stdexcept>

#include "Tessary/Log/LogEx.h"
#include "core/time/StampMath.h"
#include "core/time/TimeMan.h"
#include "core/time/TimeTools.h"
#include "userdata/IRecordRules.h"
#include "userdata/IRecordTables.h"
#include "userdata/RecordCast.h"
#include "userdata/RecordJson.h"
#include "userdata/RecordNeighbours.h"

namespace UserData {

void World::Data::Init() { RecordFields::Reset(*this); }

void World::Data::Clear() {
    offTime->Clear();
    wKey.reset();
    rcvWorldReward = false;
    junkIdx = 0;
    buff->Clear();
    isNew = true;
}

void World::Data::Copy(const Data& data) { RecordFields::Copy(*this, data); }

void World::Data::SetNewWorld(const std::string& worldKey) {
    // Junk progress and the entry reward start over, but unlike Clear this keeps the leave stamp
    // and the booster as they are.
    wKey = worldKey;
    isNew = true;
    rcvWorldReward = false;
    junkIdx = 0;
}

std::string World::Data::chapterKey() const {
    if (!wKey) return {};
    return RecordNeighbours::Tables().GetChapter(*wKey);
}

void World::Data::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void World::Data::ReadJson(const nlohmann::ordered_json& in) {
    RecordJson::ReadFields(*this, in);
    // A slot must keep its objects: a null from an old file reads as a fresh one.
    if (!offTime) offTime = std::make_shared<OfflineTime>();
    if (!buff) buff = std::make_shared<TimeBuff>();
}

void World::Init() { RecordFields::Reset(*this); }

void World::SetStartData() {
    // Both slots are cleared through their pointers, so neither may be null; ReadJson replaces a
    // null slot with a new one.
    main->Clear();
    eventData->Clear();
    eventNo = 1;
}

void World::Copy(const IUserData* other) { RecordFields::Copy(*this, RecordCast<World>(other)); }

void World::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void World::ReadJson(const nlohmann::ordered_json& in) {
    RecordJson::ReadFields(*this, in);
    if (!main) main = std::make_shared<Data>();
    if (!eventData) eventData = std::make_shared<Data>();
}

World::Data& World::GetData(WorldType wType) const {
    switch (wType) {
        case WorldType::Main:
            return *main;
        case WorldType::GoldMine:
        case WorldType::Galaxy:
        case WorldType::DiamondMine:
            // The event types share one object, so a change made under one of them shows under the
            // others.
            return *eventData;
    }
    throw std::out_of_range("wType");
}

World::Data& World::GetData(const std::string& worldKey) const {
    const auto type = RecordNeighbours::Tables().GetWorldType(worldKey);
    if (!type) throw std::out_of_range("wType");
    return GetData(*type);
}

bool World::IsFirst(WorldType wType) const {
    const auto& key = GetData(wType).wKey;
    return !key || key->empty();
}

void World::SaveTimeOff(const std::string& worldKey) { GetData(worldKey).offTime->SaveTimeOff(TimeMan::NowJs()); }

int32_t World::GetOfflineTermSec(int64_t openTs, int64_t offTs) {
    if (offTs == 0) return 0;
    return TimeTools::ToSec(StampMath::Sub(openTs, offTs));
}

int32_t World::GetBoosterLeftSec(WorldType wType) { return GetData(wType).buff->GetLeftSec(TimeMan::NowJs()); }

void World::ChargeAdBooster(WorldType wType, int32_t chargeAmount, int32_t max) {
    GetData(wType).buff->Charge(TimeMan::NowJs(), chargeAmount, max);
}

std::string World::GetCurEventWorldKey() const { return RecordNeighbours::Tables().GetEventWorldKey(eventNo); }

std::optional<WorldType> World::GetCurEventWorldType() const {
    return RecordNeighbours::Tables().GetWorldType(GetCurEventWorldKey());
}

void World::ClearEventMode(int64_t nowTs) {
    // Emptied before the pass state is read, so the slot is empty on every path, including those
    // that leave eventNo alone.
    eventData->Clear();
    const IRecordTables& tables = RecordNeighbours::Tables();
    const int curNo = tables.GetCurrentEventNo(nowTs);
    switch (RecordNeighbours::Rules().GetEventPassState()) {
        case PassState::Locked:
        case PassState::Rewardable:
            LogEx::E(Log::to, "이벤트 데이터가 초기화되고 와야하기 때문에 이 상황은 오면 안됨.");
            return;
        case PassState::Opened:
            eventNo = curNo;
            return;
        case PassState::Closed:
            // A closed pass moves past the current event: with curNo 2, an opened pass gives 2, a
            // closed one the number the tables put after 2.
            eventNo = tables.GetNextEventNo(curNo);
            return;
    }
    throw std::out_of_range("PassState");
}

bool World::IsBeforeEventCycle(const std::string& version) {
    if (version.empty()) return false;
    // major.minor, and optionally build and revision; only the first two count here.
    int major = 0;
    int minor = 0;
    const char* p = version.data();
    const char* end = p + version.size();
    auto r = std::from_chars(p, end, major);
    if (r.ec != std::errc() || r.ptr == end || *r.ptr != '.') return false;
    r = std::from_chars(r.ptr + 1, end, minor);
    // The minor part must end the text or be followed by a dot: "1.3" and "1.3.2" pass, "1.3b"
    // does not. Parts compare as numbers, so "1.10" gives minor 10 and is not before 1.4.
    if (r.ec != std::errc() || (r.ptr != end && *r.ptr != '.')) return false;
    return major == 1 && minor < 4;
}

void World::OnVersionChanged(const std::string& oldVersion, const std::string&) {
    if (IsBeforeEventCycle(oldVersion)) eventNo = 1;
}

}  // namespace UserData
