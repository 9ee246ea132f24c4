#pragma once

#include <cstdint>
#include <string>

// What the world asks of the offline earnings.
class IOfflineTime {
public:
    virtual ~IOfflineTime() = default;
    // The longest absence that earns, in whole seconds: the world type's cap plus the player's bonus time.
    virtual int64_t GetMaxOfflineTime(const std::string& worldKey) const = 0;
};
