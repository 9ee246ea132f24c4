/*
 * Places the player on a repeating event cycle, where each slot is an open term followed by a
 * close term. The record keeps the slot's number and opening time, and GetState derives the state
 * from them and the current time. GetState also does the work of a transition: it corrects old
 * stamps, ends the event and moves on to the next slot. Call it before relying on the left times,
 * as GetLeftTime does.
 */
#include "userdata/PassTime.h"

#include <algorithm>

#include "Tessary/Log/LogEx.h"
#include "core/time/StampMath.h"
#include "core/time/TimeBase.h"
#include "core/time/TimeMan.h"
#include "userdata/IProgressRules.h"
#include "userdata/IProgressTables.h"
#include "userdata/LeftTime.h"
#include "userdata/ProgressNeighbours.h"
#include "userdata/RecordJson.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

namespace UserData {
namespace {

// One day in milliseconds, the unit of the stamps.
constexpr int64_t LEGACY_OFFSET_MS = 86'400'000;

// The cycle version a record takes at its first event end. A version of 1 would read as "not yet ended", so the
// record never takes less than 2.
int32_t CurrentCycleVersion() {
    // A table value of 1 gives 2, and a value of 5 stays 5.
    return std::max(2, static_cast<int32_t>(ProgressNeighbours::Tables().GetDefine("EVENT_CYCLE_VERSION")));
}

}  // namespace

void PassTime::Init() { RecordFields::Reset(*this); }

int64_t PassTime::_baseTs() const { return ProgressNeighbours::Tables().GetEventCycleBaseTs(); }

WorldType PassTime::_worldType() const {
    const IProgressTables& tables = ProgressNeighbours::Tables();
    // The world record's event number decides, and this record's own number serves only without
    // user data. If the tables know no world for it, the number itself is taken as the world type.
    const int no = User::data() ? User::data()->world()->eventNo : eventNo;
    return tables.GetWorldType(tables.GetEventWorldKey(no)).value_or(static_cast<WorldType>(no));
}

int64_t PassTime::_nowTs() const { return TimeMan::NowJs() + cheatOffset; }

int32_t PassTime::OpenTerm() const { return ProgressNeighbours::Tables().GetOpenTerm(eventNo); }

int32_t PassTime::SlotTerm() const {
    return OpenTerm() + ProgressNeighbours::Tables().GetCloseTerm(eventNo);
}

void PassTime::RefreshStamp(int64_t nowTs) {
    const IProgressTables& tables = ProgressNeighbours::Tables();
    const int64_t baseTs = _baseTs();
    eventNo = tables.GetEventNo(nowTs, baseTs);
    openTs = tables.GetLastOpenTs(nowTs, baseTs);
    // Zero marks the new slot's event as not yet ended, which is what GetState tests before ending
    // it.
    closeTs = 0;
}

void PassTime::ClearEventMode() {
    closeTs = _nowTs();
    cycleVersion = CurrentCycleVersion();
}

void PassTime::VersionOffSet() {
    if (cycleVersion != 1) return;
    openTs -= LEGACY_OFFSET_MS;
    // The stamp now follows the current cycle; moving it again at the next reading would drift it a day each
    // time the state is read.
    cycleVersion = CurrentCycleVersion();
}

// With an open term of 100 seconds and a close term of 50, 30 seconds after opening is Opened, 120
// is Closed, and at 150 the stamp moves to a new slot.
PassTime::PassState PassTime::GetState() {
    if (!ProgressNeighbours::Rules().IsEventPassUnlocked()) return PassState::Locked;
    if (IsOverOpen()) {
        // A zero openTs means no slot was ever stamped, so there is nothing to shift.
        if (openTs != 0) VersionOffSet();
        // Returning here holds back both the ending and the new stamp, so unclaimed rewards keep
        // the old event in place even when its whole slot has passed.
        if (HasRcvableReward()) return PassState::Rewardable;
        // Has to come before RefreshStamp, which zeroes closeTs and moves eventNo on, so that the
        // old event is ended and not the new one.
        if (closeTs == 0) User::ClearEventMode(_nowTs());
    }
    if (IsOverCycle()) RefreshStamp(_nowTs());
    if (openTs != 0 && TimeBase::GetLeftSec(_nowTs(), openTs, OpenTerm()) > 0) return PassState::Opened;
    if (openTs != 0 && TimeBase::GetLeftSec(_nowTs(), openTs, SlotTerm()) > 0) return PassState::Closed;
    LogEx::W(Log::to, "이벤트가 열리지도 닫히지도 않은 상황!!");
    return PassState::Closed;
}

bool PassTime::IsOverOpen() const { return TimeBase::GetLeftSec(_nowTs(), openTs, OpenTerm()) < 1; }

bool PassTime::IsOverCycle() const { return TimeBase::GetLeftSec(_nowTs(), openTs, SlotTerm()) < 1; }

bool PassTime::HasRcvableReward() const { return ProgressNeighbours::Rules().HasRcvableEventEndReward(_worldType()); }

int32_t PassTime::GetOpenLeftTime() const {
    if (openTs == 0) return 0;
    return GetLeftSecBounded(_nowTs(), openTs, OpenTerm());
}

int32_t PassTime::GetCloseLeftTime() const {
    if (openTs == 0) return 0;
    // Counts to the end of the whole slot, not of the close term alone: 120 seconds into a slot of
    // 100 plus 50 leaves 30.
    return GetLeftSecBounded(_nowTs(), openTs, SlotTerm());
}

int32_t PassTime::GetLeftTime() {
    // GetState runs first because it may restamp openTs, which both left times are measured from.
    switch (GetState()) {
        case PassState::Locked:
        case PassState::Rewardable:
            return 0;
        case PassState::Opened:
            return GetOpenLeftTime();
        case PassState::Closed:
            return GetCloseLeftTime();
    }
    return 0;
}

double PassTime::GetProgress() const {
    const int64_t now = _nowTs();
    if (now < openTs) LogEx::E(Log::to, "Something is Wrong Open couldn't be future than Now!");
    if (IsOverOpen()) return 1.0;
    const int64_t elapsed = StampMath::Sub(now, openTs) / 1000;
    // 25 seconds into a term of 100 gives 0.25. The lower bound covers a clock that stands before
    // openTs.
    return std::clamp(static_cast<double>(elapsed) / OpenTerm(), 0.0, 1.0);
}

void PassTime::OnCheatOpenEvent() {
    if (GetState() != PassState::Closed) return;
    // Moves the clock to one second before the next opening, so the event then opens by the normal
    // path: 30 seconds left adds 29,000 ms.
    cheatOffset += int64_t{std::max(GetCloseLeftTime() - 1, 0)} * 1000;
}

void PassTime::OnCheatCloseEvent() {
    if (GetState() != PassState::Opened) return;
    cheatOffset += int64_t{std::max(GetOpenLeftTime() - 1, 0)} * 1000;
}

void PassTime::OnCheatSpendEventTime(int hour) {
    const PassState state = GetState();
    if (state != PassState::Opened && state != PassState::Closed) return;
    cheatOffset += int64_t{hour} * 3'600 * 1'000;
}

void PassTime::ClearCheatTime() {
    // The offset goes first, because _nowTs() includes it and the new stamp must come from the
    // real clock.
    cheatOffset = 0;
    RefreshStamp(_nowTs());
    if (UserDataCore* core = User::data()) core->world()->ClearEventMode(_nowTs());
}

void PassTime::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void PassTime::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

}  // namespace UserData
