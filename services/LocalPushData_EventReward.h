#pragma once

#include <string>

#include "services/LocalPushData.h"

namespace PushNotifiaction {

// Reminder: the event ends with rewards to collect.
class LocalPushData_EventReward : public LocalPushData {
public:
    LocalPushData_EventReward(std::string key, std::string body) : LocalPushData(std::move(key), std::move(body)) {}

    int64_t GetRemainTime(const ILocalPushReads& reads) const override;
    bool IsPushable(const ILocalPushReads& reads) const override;
};

}  // namespace PushNotifiaction
