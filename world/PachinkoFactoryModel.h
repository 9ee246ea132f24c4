#pragma once

#include <cstdint>
#include <string>

#include "world/FactoryModel.h"
#include "world/PachinkoState.h"


// The pachinko factory's cycle: every delay (F_PachinkoAssetDelay seconds) it stacks one profit
// (F_PachinkoAssetProfit of the event's asset) into the factory's reward in the player's record. Run by a manager
// it cycles on and also stacks the time the game was away; otherwise it waits after each cycle until the
// reward is taken.
class PachinkoFactoryModel : public FactoryModel {
public:
    static constexpr const char* REWARD_PICKAXE = "Reward_Asset_PickAxe";
    static constexpr const char* REWARD_CUBE = "Reward_Asset_Cube";
    static constexpr const char* REWARD_DRILL = "Reward_Asset_Drill";

    using FactoryModel::FactoryModel;

    PachinkoState state() const { return _state; }
    // The seconds of the cycle under way.
    float produceTick() const { return _produceTick; }
    float produceTerm() const { return GetSubStat(); }
    Tessary::BigNum produceAmount() const { return GetMainStat(); }

    void OnEnter() override;
    void Process() override;
    Tessary::BigNum GetMainStat() const override;
    float GetSubStat() const override;
    void OnSpawnManager(const std::string& manKey, platform::WeakRef<Manager> manager) override;

    // The reward key of the player's current event world's asset; none outside the three event worlds.
    static std::string GetRewardKey();
    void StackReward(const Tessary::BigNum& amount);
    void Produce();
    void OnTransition(PachinkoState next);
    void OnTakeReward();
    // Stacks the production of the time away since the world's off stamp, at most the offline cap. Time already
    // stacked for (a second return from the same absence) is not paid again.
    void StackOfflineReward();

private:
    PachinkoState _state = PachinkoState::Idle;
    float _produceTick = 0.0f;
    std::string _rewardKey;
    // The moment offline stacking has paid up to (game-clock milliseconds); 0 before the first.
    int64_t _stackedUntilTs = 0;

    // A delay of 0 or less would stack every frame; it is logged once and produces nothing.
    bool DelayUsable(float delay);
    bool delayReported_ = false;
};
