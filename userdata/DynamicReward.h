#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "userdata/DicT.h"
#include "userdata/IUserData.h"
#include "userdata/RecordFields.h"

namespace UserData {

// The pet reward rolled for each event-pass row of one track, by row key; a row's pet stays fixed for the event.
class DynamicReward {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("rewards", &DynamicReward::rewards),
        };
    }

    DicT<std::string> rewards;

    // A row that holds a reward already keeps it (the error is logged).
    void Set(const std::string& passKey, const std::string& rewardKey);
    std::optional<std::string> Get(const std::string& passKey) const;
    bool Contain(const std::string& passKey) const { return rewards.ContainsKey(passKey); }
    bool HasSameValue(const std::string& target) const;
    void Clear() { rewards.Clear(); }

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);
};

}  // namespace UserData
