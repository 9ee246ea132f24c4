#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "userdata/DicInt.h"
#include "userdata/IUserData.h"
#include "userdata/RecordFields.h"

// Counters that start over every day: the first reading after the daily reset empties them.
class MidnightRec {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            UserData::Field("recs", &MidnightRec::recs),
            UserData::Field("resetTs", &MidnightRec::resetTs),
        };
    }

    static constexpr const char* GOLD_RUSH_DAILY_TRY_COUNT = "GOLD_RUSH_DAILY_TRY_COUNT";

    UserData::DicInt recs;
    int64_t resetTs = 0;

    int32_t Get(const std::string& id);
    // Counts one more, without the reset check (the next reading makes it).
    void Record(const std::string& id) { recs.AddVal(id, 1); }
    void Reset();
    void Clear() { UserData::RecordFields::Reset(*this); }

    void WriteJson(nlohmann::ordered_json& out, UserData::JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);
};
