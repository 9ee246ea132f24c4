#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "userdata/IUserData.h"
#include "userdata/RecordFields.h"

namespace UserData {

// A charged timer: the advert booster of a world. It runs `chargeTime` seconds from `ts`; `ts` 0 means none.
class TimeBuff {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("ts", &TimeBuff::ts),
            Field("chargeTime", &TimeBuff::chargeTime),
        };
    }

    TimeBuff() = default;
    TimeBuff(const TimeBuff&) = default;
    TimeBuff& operator=(const TimeBuff&) = default;

    int64_t ts = 0;
    int32_t chargeTime = 0;

    // Seconds left; the call that finds the time over clears the booster and answers 0 or -1, later calls 0.
    int32_t GetLeftSec(int64_t nowTs);
    // Adds the charge to what is left, counted again from now, up to maxTime seconds in all.
    void Charge(int64_t nowTs, int32_t chargeAmount, int32_t maxTime);
    void Clear() { RecordFields::Reset(*this); }

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);

private:
    // The booster ran out: the income figures change with it.
    void RunOut();
};

}  // namespace UserData
