/*
 * Declares a kind that overrides the due time alone; whether it is pushable stays with the base
 * rule of more than an hour.
 */
#pragma once

#include <string>

#include "services/LocalPushData.h"

namespace PushNotifiaction {

// Reminder: main-world offline storage full.
class LocalPushData_OfflineRewardMain : public LocalPushData {
public:
    LocalPushData_OfflineRewardMain(std::string key, std::string body) : LocalPushData(std::move(key), std::move(body)) {}

    int64_t GetRemainTime(const ILocalPushReads& reads) const override;
};

}  // namespace PushNotifiaction
