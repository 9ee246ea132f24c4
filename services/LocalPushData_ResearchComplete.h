#pragma once

#include <string>

#include "services/LocalPushData.h"

namespace PushNotifiaction {

// Reminder: research of one laboratory done; the body names the research.
class LocalPushData_ResearchComplete : public LocalPushData {
public:
    LocalPushData_ResearchComplete(std::string key, std::string body, std::string labKey)
        : LocalPushData(std::move(key), std::move(body)), labKey(std::move(labKey)) {}

    std::string labKey;

    int64_t GetRemainTime(const ILocalPushReads& reads) const override;
    bool IsPushable(const ILocalPushReads& reads) const override;
    // The body names the research in progress, in the language of the moment.
    void Refresh(const ILocalPushReads& reads) override;
};

}  // namespace PushNotifiaction
