/*
 * Works out lab points on demand from one start stamp in milliseconds. Reading the points runs
 * Refresh, which turns the whole intervals passed since startTs into points and moves the stamp
 * forward by just those intervals. The remaining-time answers read the points first for that
 * reason, so even a question can change the record. Output and capacity are computed again at each
 * reading, doubled by perks.
 */
#include "userdata/Experiment.h"

#include <algorithm>
#include <cmath>

#include "core/time/StampMath.h"
#include "core/time/TimeMan.h"
#include "userdata/IProgressRules.h"
#include "userdata/IProgressTables.h"
#include "userdata/ProgressNeighbours.h"
#include "userdata/RecordJson.h"
#include "userdata/RewardEtc.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UserData {
namespace {

int DefineInt(const char* key) { return static_cast<int>(ProgressNeighbours::Tables().GetDefine(key)); }

// Without an open player state or its rewardEtc record the perk counts as absent, so the factor
// stays 1.
bool HasPerk(bool (RewardEtc::*test)() const) {
    const UserDataCore* core = User::data();
    return core && core->rewardEtc() && (core->rewardEtc().get()->*test)();
}

}  // namespace

// The stamp is set in the past: with a define of 300, startTs lies 300000 ms before ts.
void Experiment::StartExperiment(int64_t ts) { startTs = ts - int64_t{DefineInt("EXPERIMENT_DEFAULTTIME")} * 1000; }

int Experiment::GetDelay() const { return DefineInt("EXPERIMENT_LABPOINT_INTERVAL"); }

int Experiment::CalcOutput() const {
    const double bonus = HasPerk(&RewardEtc::HasLabPointProduceBonus) ? 2.0 : 1.0;
    return static_cast<int>(std::ceil(double{ProgressNeighbours::Rules().GetResearchPointProfit()} *
                                      DefineInt("EXPERIMENT_LABPOINT_PRODUCE") * bonus));
}

int Experiment::CalcMaxCapacity() const {
    const double bonus = HasPerk(&RewardEtc::HasLabPointMaxBonus) ? 2.0 : 1.0;
    return static_cast<int>(std::ceil(double{ProgressNeighbours::Rules().GetResearchPointStorageUp()} *
                                      DefineInt("EXPERIMENT_LABPOINT_MAX") * bonus));
}

void Experiment::Refresh(int64_t nowTs, int delay, int output, int max) {
    if (startTs == 0) return;
    if (nowTs < startTs) {
        // The device clock went back before the interval began: the interval starts again now, and the stored
        // points stay (they were earned).
        startTs = nowTs;
        return;
    }
    if (delay <= 0) return;
    // With a delay of 60, 250 seconds give 4 ticks; the stamp then moves 240 seconds and 10
    // seconds carry over.
    const int64_t ticks = (StampMath::Sub(nowTs, startTs) / 1000) / delay;
    if (ticks == 0) return;
    const float sum = static_cast<float>(StampMath::Add(point, StampMath::Mul(output, ticks)));
    point = static_cast<int64_t>(std::min(sum, static_cast<float>(max)));
    // Whole intervals are used up even with the store full; the current one carries on.
    startTs = StampMath::Add(startTs, StampMath::Mul(StampMath::Mul(delay, ticks), 1000));
}

int Experiment::GetPoint(int64_t nowTs) {
    Refresh(nowTs, GetDelay(), CalcOutput(), CalcMaxCapacity());
    return static_cast<int>(point);
}

int Experiment::GetLeftSec(int64_t nowTs) {
    // Called for its Refresh, which brings startTs into the current interval; without it the
    // subtraction could fall below zero.
    GetPoint(nowTs);
    return static_cast<int>(GetDelay() - StampMath::Sub(nowTs, startTs) / 1000);
}

bool Experiment::IsMax(int64_t nowTs) { return GetPoint(nowTs) >= CalcMaxCapacity(); }

bool Experiment::HasRcvablePoint() { return GetPoint(TimeMan::NowJs()) > 0; }

// Takes what the last reading stored without refreshing, so intervals passed since then are not in
// the result.
int Experiment::TakePoint(int64_t nowTs) {
    // A full store restarts its interval at the moment of collection.
    if (point >= CalcMaxCapacity()) startTs = nowTs;
    const auto taken = static_cast<int>(point);
    point = 0;
    return taken;
}

double Experiment::GetLeftSecForMax() {
    const int cap = CalcMaxCapacity();
    const int out = CalcOutput();
    const int64_t now = TimeMan::NowJs();
    const int p = GetPoint(now);
    const int left = GetLeftSec(now);
    const double outD = out;
    // With capacity 100, output 30, 60 points, a 60-second delay and 20 seconds left, 4 - 2 - 1
    // leaves 1 more full interval, so the answer is 80 seconds.
    return left + static_cast<double>(GetDelay()) * (std::ceil(cap / outD) - std::trunc(p / outD) - 1.0);
}

void Experiment::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void Experiment::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

}  // namespace UserData
