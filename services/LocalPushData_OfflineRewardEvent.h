/*
 * Declares the event counterpart of the main-world storage reminder; unlike that one it may have
 * no time to report, which its IsPushable checks first.
 */
#pragma once

#include <string>

#include "services/LocalPushData.h"

namespace PushNotifiaction {

// Reminder: event-world offline storage full.
class LocalPushData_OfflineRewardEvent : public LocalPushData {
public:
    LocalPushData_OfflineRewardEvent(std::string key, std::string body) : LocalPushData(std::move(key), std::move(body)) {}

    int64_t GetRemainTime(const ILocalPushReads& reads) const override;
    bool IsPushable(const ILocalPushReads& reads) const override;
};

}  // namespace PushNotifiaction
