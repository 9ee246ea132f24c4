#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace PushNotifiaction {

// What the reminders read of the player's records and the rules, in whole seconds from now. A reading of none
// means the reminder does not apply now (locked content, nothing running, already full).
class ILocalPushReads {
public:
    virtual ~ILocalPushReads() = default;
    // The main world's longest earning absence.
    virtual int64_t MainOfflineMaxSec() const = 0;
    // The same for the current event world; none while the event pass's period is not open.
    virtual std::optional<int64_t> EventOfflineMaxSec() const = 0;
    // Until the laboratory's experiment points are full; none when locked or full now.
    virtual std::optional<int64_t> ExperimentFullSec() const = 0;
    // Until the gold-rush cards are full; none when locked or the player holds enough.
    virtual std::optional<int64_t> GoldRushFullSec() const = 0;
    // The last online moment and now, as millisecond stamps of the game clock.
    virtual int64_t OnlineTs() const = 0;
    virtual int64_t NowTs() const = 0;
    // The localised name of the research a laboratory runs; none when it runs none.
    virtual std::optional<std::string> ResearchName(const std::string& labKey) const = 0;
    // The research's time left; none when the laboratory is locked or has no record.
    virtual std::optional<int64_t> ResearchRemainSec(const std::string& labKey) const = 0;
    // Until the count-th next event opening; none when the event pass is locked or on the first cycle version.
    virtual std::optional<int64_t> EventOpenSec(int count) const = 0;
    // The current event's open time left; none when locked or with no rank or pass reward to receive.
    virtual std::optional<int64_t> EventRewardSec() const = 0;
};

}  // namespace PushNotifiaction
