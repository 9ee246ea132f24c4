#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "userdata/IUserData.h"
#include "userdata/RecordFields.h"

namespace UserData {

// One owned manager card: its level and the spare cards gathered toward the next level.
class Manager {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("lv", &Manager::lv),
            Field("count", &Manager::count),
        };
    }

    Manager() = default;
    explicit Manager(int32_t startLv) : lv(startLv) {}

    int32_t lv = 0;
    int32_t count = 0;

    int32_t LvUp(int32_t adder) { return lv += adder; }
    void AddCount(int32_t cards) { count += cards; }
    void SubCardCount(int32_t cards) { count -= cards; }

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);
};

}  // namespace UserData
