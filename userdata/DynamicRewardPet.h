#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "tables/EventRewardType.h"
#include "userdata/DynamicReward.h"
#include "userdata/IUserData.h"
#include "userdata/RecordFields.h"

namespace UserData {

// The rolled pet rewards of both event-pass tracks.
class DynamicRewardPet {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("normal", &DynamicRewardPet::normal),
            Field("premium", &DynamicRewardPet::premium),
        };
    }

    DynamicReward normal;
    DynamicReward premium;

    DynamicReward& GetData(EventRewardType type);
    const DynamicReward& GetData(EventRewardType type) const;
    bool Contain(const std::string& passKey, EventRewardType type) const { return GetData(type).Contain(passKey); }
    void Set(const std::string& passKey, const std::string& petRewardKey, EventRewardType type) {
        GetData(type).Set(passKey, petRewardKey);
    }
    std::optional<std::string> Get(const std::string& passKey, EventRewardType type) const {
        return GetData(type).Get(passKey);
    }
    void Clear() {
        normal.Clear();
        premium.Clear();
    }

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);
};

}  // namespace UserData
