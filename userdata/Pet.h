#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "userdata/IUserData.h"

namespace UserData {

// One owned pet and its level.
class Pet {
public:
    int32_t lv = 1;

    int32_t LvUp(int32_t adder) { return lv += adder; }

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);
};

}  // namespace UserData
