/*
 * Declares a reminder kind that can stand in the list several times, its objects differing in key
 * and count while sharing one body text.
 */
#pragma once

#include <string>

#include "services/LocalPushData.h"

namespace PushNotifiaction {

// Reminder: the count-th next event opening.
class LocalPushData_EventOpen : public LocalPushData {
public:
    LocalPushData_EventOpen(std::string key, std::string body, int count) : LocalPushData(std::move(key), std::move(body)), count(count) {}

    // Counts from 1, the next opening; LocalPushManager builds 1 to 10.
    int count = 0;

    int64_t GetRemainTime(const ILocalPushReads& reads) const override;
    bool IsPushable(const ILocalPushReads& reads) const override;
};

}  // namespace PushNotifiaction
