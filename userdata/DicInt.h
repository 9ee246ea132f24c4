#pragma once

#include <cstdint>

#include "userdata/DicVal.h"

namespace UserData {

// Counters by key, 32-bit. The arithmetic wraps as two's complement; nothing is checked or clamped.
class DicInt : public DicVal<int32_t> {
public:
    using DicVal<int32_t>::DicVal;
    DicInt() = default;

    int32_t GetDefault(const std::string&) const override { return 0; }
    bool HasValue(const std::string& key) const override { return Get(key) > 0; }
    int32_t AddVal(const std::string& key, const int32_t& value) override {
        return Set(key, static_cast<int32_t>(static_cast<uint32_t>(Get(key)) + static_cast<uint32_t>(value)));
    }
    int32_t SubVal(const std::string& key, const int32_t& value) override {
        return Set(key, static_cast<int32_t>(static_cast<uint32_t>(Get(key)) - static_cast<uint32_t>(value)));
    }
    int32_t Multiply(const std::string& key, int32_t ratio) {
        return Set(key, static_cast<int32_t>(static_cast<uint32_t>(Get(key)) * static_cast<uint32_t>(ratio)));
    }
    // Every key keeps its place.
    void MultiplyAll(int32_t ratio) {
        for (const auto& key : Keys()) Multiply(key, ratio);
    }
};

}  // namespace UserData
