#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Tessary/BigNum/BigNum.h"
#include "userdata/IUserData.h"
#include "userdata/RecordFields.h"

namespace UserData {

// An active quest: its progress, the requirement fixed when it was issued, and the advert bonus rolled then.
class Quest {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("progress", &Quest::progress),
            Field("require", &Quest::require),
            Field("hasAd", &Quest::hasAd),
            Field("adRate", &Quest::adRate),
        };
    }

    Tessary::BigNum progress;
    Tessary::BigNum require = Tessary::BigNum(1.0);
    bool hasAd = false;
    int32_t adRate = 1;

    Tessary::BigNum GetProgress() const { return progress; }
    // A quest on a current value takes that value as its progress.
    void BindProgress(const std::string& questKey);
    void BindRequire(const std::string& questKey);
    void BindAdInfo(const std::string& questKey);

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);
};

}  // namespace UserData
