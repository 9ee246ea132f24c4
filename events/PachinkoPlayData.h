#pragma once

#include <cstddef>
#include <string>

#include "Tessary/BigNum/BigNum.h"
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
    void AddReward(const RewardInfo& info) { AddReward(info.key, info.amount); }
    void AddReward(const std::string& rewardKey, const Tessary::BigNum& amount);
    void OnClosePachinko();

    // How many rewards of one kind the game has won. Nothing reads the rewards one by one (the totals by kind
    // below are what the close reports), so none is kept: a game of any length records its wins in place.
    class WonCount {
    public:
        void Add() { ++count_; }
        size_t size() const { return count_; }
        bool empty() const { return count_ == 0; }
        void clear() { count_ = 0; }

    private:
        size_t count_ = 0;
    };

    int useBallCount = 0;
    WonCount rAsset;   // integer-currency rewards
    WonCount rBigset;  // big-number rewards
    UserData::Asset asset;
    UserData::Bigset bigset;

private:
    void Clear();

    bool isPlaying_ = false;
};
