#pragma once

#include <cstdint>

#include "userdata/DicVal.h"

namespace UserData {

// Counters by key, 64-bit. The arithmetic wraps as two's complement; nothing is checked or clamped.
class DicLong : public DicVal<int64_t> {
public:
    using DicVal<int64_t>::DicVal;
    DicLong() = default;

    int64_t GetDefault(const std::string&) const override { return 0; }
    bool HasValue(const std::string& key) const override { return Get(key) > 0; }
    int64_t AddVal(const std::string& key, const int64_t& value) override {
        return Set(key, static_cast<int64_t>(static_cast<uint64_t>(Get(key)) + static_cast<uint64_t>(value)));
    }
    int64_t SubVal(const std::string& key, const int64_t& value) override {
        return Set(key, static_cast<int64_t>(static_cast<uint64_t>(Get(key)) - static_cast<uint64_t>(value)));
    }
};

}  // namespace UserData
