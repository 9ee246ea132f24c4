#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "userdata/IUserData.h"
#include "userdata/PassState.h"
#include "userdata/RecordFields.h"
#include "kinds/WorldType.h"

namespace UserData {

// The event clock: the schedule slot the player's event pass follows (its opening and event number), when that
// event's end was processed, and the state the event stands in now. Reading the state may end the event.
class PassTime {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("openTs", &PassTime::openTs),
            Field("closeTs", &PassTime::closeTs),
            Field("eventNo", &PassTime::eventNo),
            Field("cheatOffset", &PassTime::cheatOffset),
            Field("cycleVersion", &PassTime::cycleVersion),
        };
    }

    using PassState = ::PassState;

    int64_t openTs = 0;
    int64_t closeTs = 0;
    int32_t eventNo = 1;
    // Moved only by the developer cheats; every time computation of this clock adds it.
    int64_t cheatOffset = 0;
    int32_t cycleVersion = 1;

    void Init();
    int64_t _baseTs() const;
    WorldType _worldType() const;
    int64_t _nowTs() const;

    void RefreshStamp(int64_t nowTs);
    void ClearEventMode();
    // The legacy stamp of cycle version 1 opened a day later than the schedule; moved back once.
    void VersionOffSet();
    PassState GetState();
    bool IsOverOpen() const;
    bool IsOverCycle() const;
    bool HasRcvableReward() const;
    // Seconds left of the open phase and of the whole slot; 0 without a stamp, never more than the term.
    int32_t GetOpenLeftTime() const;
    int32_t GetCloseLeftTime() const;
    int32_t GetLeftTime();
    double GetProgress() const;
    void PrintTime() const {}

    void OnCheatOpenEvent();
    void OnCheatCloseEvent();
    void OnCheatSpendEventTime(int hour);
    void ClearCheatTime();

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);

private:
    int32_t OpenTerm() const;
    int32_t SlotTerm() const;
};

}  // namespace UserData
