#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "userdata/IUserData.h"
#include "userdata/RecordFields.h"

namespace UserData {

// A discovered research: its level, 0 at discovery and one more with each completed research.
class Research {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("lv", &Research::lv),
        };
    }

    int32_t lv = 0;

    int32_t GetLv() const { return lv; }
    void AddLv(int32_t adder) { lv += adder; }
    void Init() { lv = 0; }

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);
};

}  // namespace UserData
