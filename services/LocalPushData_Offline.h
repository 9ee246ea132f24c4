#pragma once

#include <string>

#include "services/LocalPushData.h"

namespace PushNotifiaction {

// Reminder: absence reminder `day` days after the last online time.
class LocalPushData_Offline : public LocalPushData {
public:
    LocalPushData_Offline(std::string key, std::string body, int day) : LocalPushData(std::move(key), std::move(body)), day(day) {}

    int day = 0;

    int64_t GetRemainTime(const ILocalPushReads& reads) const override;
    bool IsPushable(const ILocalPushReads& reads) const override;
};

}  // namespace PushNotifiaction
