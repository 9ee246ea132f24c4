#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "userdata/IUserData.h"
#include "userdata/RecordFields.h"

namespace UserData {

// One product's purchases: when it was first opened, the last purchase (resets and cool times count from it)
// and the buy count since the last reset.
class BuyInfo {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("openTs", &BuyInfo::openTs),
            Field("ts", &BuyInfo::ts),
            Field("bc", &BuyInfo::bc),
        };
    }

    int64_t openTs = 0;
    int64_t ts = 0;
    int32_t bc = 0;

    BuyInfo() = default;
    BuyInfo(int32_t bc, int64_t ts, int64_t openTs) : openTs(openTs), ts(ts), bc(bc) {}

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);
};

}  // namespace UserData
