#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "userdata/IUserData.h"
#include "userdata/RecordFields.h"
#include "userdata/StringSet.h"

namespace UserData {

// A set of keys that were stamped once (discovery rewards received, coupons redeemed).
class Stamp {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("datas", &Stamp::datas),
        };
    }

    StringSet datas;

    // A key stamped already only logs a warning.
    void Regist(const std::string& key);
    bool IsRegist(const std::string& key) const { return datas.Contains(key); }
    int Count() const { return datas.Count(); }
    void Clear() { datas.Clear(); }

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);
};

}  // namespace UserData
