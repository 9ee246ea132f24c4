/*
 * Declares the class that answers the reminders' questions about the player's current state. It
 * adds no fields, and its queries are const. A figure that may not exist comes back as an
 * optional, so test it before use.
 */
#pragma once

#include "services/ILocalPushReads.h"

namespace PushNotifiaction {

// The reminders' figures from the player's records, the unlocks and the tables.
class LocalPushReads : public ILocalPushReads {
public:
    int64_t MainOfflineMaxSec() const override;
    std::optional<int64_t> EventOfflineMaxSec() const override;
    std::optional<int64_t> ExperimentFullSec() const override;
    std::optional<int64_t> GoldRushFullSec() const override;
    int64_t OnlineTs() const override;
    int64_t NowTs() const override;
    std::optional<std::string> ResearchName(const std::string& labKey) const override;
    std::optional<int64_t> ResearchRemainSec(const std::string& labKey) const override;
    std::optional<int64_t> EventOpenSec(int count) const override;
    std::optional<int64_t> EventRewardSec() const override;
};

}  // namespace PushNotifiaction
