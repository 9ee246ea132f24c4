/*
 * Declares a reminder kind without state of its own: both overrides work from the reads passed in,
 * so the same object gives fresh answers at each focus loss.
 */
#pragma once

#include <string>

#include "services/LocalPushData.h"

namespace PushNotifiaction {

// Reminder: laboratory experiment points full.
class LocalPushData_ExperimentPointFull : public LocalPushData {
public:
    LocalPushData_ExperimentPointFull(std::string key, std::string body) : LocalPushData(std::move(key), std::move(body)) {}

    int64_t GetRemainTime(const ILocalPushReads& reads) const override;
    bool IsPushable(const ILocalPushReads& reads) const override;
};

}  // namespace PushNotifiaction
