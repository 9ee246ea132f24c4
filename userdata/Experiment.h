#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "userdata/IUserData.h"
#include "userdata/RecordFields.h"

namespace UserData {

// The lab-point generator: a fixed output per whole interval since startTs, stored up to a capacity. Nothing
// ticks; every reading adds the intervals that passed.
class Experiment {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("startTs", &Experiment::startTs),
            Field("point", &Experiment::point),
        };
    }

    int64_t startTs = 0;
    int64_t point = 0;

    Experiment() = default;

    // Starts with the default head start of "EXPERIMENT_DEFAULTTIME" seconds already run.
    void StartExperiment(int64_t ts);
    int GetDelay() const;
    int CalcOutput() const;
    int CalcMaxCapacity() const;
    void Refresh(int64_t nowTs, int delay, int output, int max);
    int GetPoint(int64_t nowTs);
    int GetLeftSec(int64_t nowTs);
    bool IsMax(int64_t nowTs);
    bool HasRcvablePoint();
    int TakePoint(int64_t nowTs);
    double GetLeftSecForMax();
    void Clear() { RecordFields::Reset(*this); }

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);
};

}  // namespace UserData
