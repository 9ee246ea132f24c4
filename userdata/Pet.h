#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "userdata/IUserData.h"
#include "userdata/RecordFields.h"

namespace UserData {

// One owned pet and its level.
class Pet {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("lv", &Pet::lv),
        };
    }

    int32_t lv = 1;

    int32_t LvUp(int32_t adder) { return lv += adder; }

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);
};

}  // namespace UserData
