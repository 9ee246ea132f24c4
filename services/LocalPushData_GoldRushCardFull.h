/*
 * Declares a kind that overrides both the due time and the base rule, since a refill less than an
 * hour away is still worth a reminder.
 */
#pragma once

#include <string>

#include "services/LocalPushData.h"

namespace PushNotifiaction {

// Reminder: gold-rush cards refilled.
class LocalPushData_GoldRushCardFull : public LocalPushData {
public:
    LocalPushData_GoldRushCardFull(std::string key, std::string body) : LocalPushData(std::move(key), std::move(body)) {}

    int64_t GetRemainTime(const ILocalPushReads& reads) const override;
    bool IsPushable(const ILocalPushReads& reads) const override;
};

}  // namespace PushNotifiaction
