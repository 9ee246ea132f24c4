#pragma once

#include <string>

#include "kinds/RewardInfo.h"
#include "tables/EventRewardType.h"
#include "tables/generated/BaseTableEventPassData.h"

namespace Tessary::Table {

// One level of an event world's pass: the experience needed and the reward of each track. A reward keyed
// "Reward_Pet_DinamicPet" stands for a pet rolled per player.
class TableEventPassData : public BaseTableEventPassData {
public:
    static constexpr const char* DYNAMIC_PET = "Reward_Pet_DinamicPet";

    void Initialize() override;

    // Whether the track's reward is the dynamic pet; a track other than Normal or Premium is out of range.
    bool IsDynamicPet(EventRewardType type) const;
    RewardInfo _GetRewardInfoOnTable(EventRewardType type) const;
    // The pet rolled for this row and track, amount 1.
    RewardInfo _GetRewardInfoDynamicPet(EventRewardType type) const;
    // The track's reward with a dynamic pet resolved to the rolled pet.
    RewardInfo GetRewardInfo(EventRewardType type) const;
    RewardInfo rInfoNormal() const { return GetRewardInfo(EventRewardType::Normal); }
    RewardInfo rInfoPremium() const { return GetRewardInfo(EventRewardType::Premium); }
    // The raw reward key and amount of the premium track when true, else of the normal one.
    const std::string& GetRewardKey(bool hasPremiumPass) const;
    BigNum GetRewardAmount(bool hasPremiumPass) const;

    // The total experience needed, read from the text column of that name.
    BigNum reqMoney;

private:
    RewardInfo _rInfoNormal;
    RewardInfo _rInfoPremium;
};

}  // namespace Tessary::Table
