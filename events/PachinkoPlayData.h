#pragma once

#include <vector>

#include "flow/IPachinkoPlayData.h"
#include "rules/RewardInfo.h"
#include "userdata/Asset.h"
#include "userdata/Bigset.h"

// One pachinko game's winnings and balls used, kept for the run (never saved) and reported to analytics once,
// summed by kind, when the game closes; while it plays the analytics sender holds back the board's own gains and
// spends.
class PachinkoPlayData : public IPachinkoPlayData {
public:
    static constexpr const char* UNEXPECTED_REWARD = "다음 보상들은 빠칭코에서 얻을 수 없었어야 합니다. ";

    // Answered by the run's registration; none before it.
    static PachinkoPlayData* Current();

    void Init() override;
    bool isPlaying() const override { return isPlaying_; }

    void OnStartPachinko();
    void UseBall() { ++useBallCount; }
    void AddReward(const RewardInfo& info);
    void OnClosePachinko();

    int useBallCount = 0;
    std::vector<RewardInfo> rAsset;
    std::vector<RewardInfo> rBigset;
    UserData::Asset asset;
    UserData::Bigset bigset;

private:
    void Clear();

    bool isPlaying_ = false;
};
