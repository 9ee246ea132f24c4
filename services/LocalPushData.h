#pragma once

#include <cstdint>
#include <cstdint>
#include <string>
#include <utility>

namespace PushNotifiaction {

class ILocalPushReads;

// One kind of reminder: its identifier (also its name) and body, how long until it is due and whether it is
// worth leaving with the device now.
class LocalPushData {
public:
    LocalPushData(std::string key, std::string body) : key(std::move(key)), body(std::move(body)) {}
    virtual ~LocalPushData() = default;

    std::string key;
    std::string body;

    // Seconds from now until the reminder is due.
    virtual int64_t GetRemainTime(const ILocalPushReads& reads) const = 0;
    // Base rule: more than an hour away.
    virtual bool IsPushable(const ILocalPushReads& reads) const { return GetRemainTime(reads) > ONE_HOUR_SEC; }
    // Brings the body up to date; most bodies are fixed when the list is built.
    virtual void Refresh(const ILocalPushReads& reads) { (void)reads; }

    static constexpr int64_t ONE_HOUR_SEC = 3600;
    static constexpr int64_t MIN_REMAIN_SEC = 5 * 60;
};

}  // namespace PushNotifiaction
