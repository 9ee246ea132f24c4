#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Tessary/Log/ILoggable.h"
#include "userdata/IUserData.h"
#include "userdata/RecordFields.h"

namespace UserData {

// When the player last left a world; 0 for never.
class OfflineTime : public ILoggable {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("offTs", &OfflineTime::_offTs),
        };
    }

    int64_t offTs() const { return _offTs; }
    void offTs(int64_t value) { _offTs = value; }
    void SaveTimeOff(int64_t nowJs) { _offTs = nowJs; }
    void Clear() { _offTs = 0; }

    std::string LogPrefix() const override;

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);

private:
    int64_t _offTs = 0;
};

}  // namespace UserData
