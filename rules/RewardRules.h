#pragma once

#include "kinds/IRewardRules.h"

// A reward's texts and icon from its Reward row, its income from the world's estimate, its bonuses from the records
// and the research, and its grant to the records: what RewardInfo asks once the program installs this at start-up.
class RewardRules : public IRewardRules {
public:
    std::string GetName(const RewardInfo& info) override;
    std::string GetCount(const RewardInfo& info) override;
    const ISprite* GetSprite(const RewardInfo& info) override;
    std::string ToX(const RewardInfo& info) override;
    std::string ToAmount(const RewardInfo& info) override;

    Tessary::BigNum SecondsOfIncome(const std::string& key, const Tessary::BigNum& seconds, bool pickAxe) override;
    Tessary::BigNum CalcMarbieBonus(const std::string& key, const Tessary::BigNum& amount) override;
    Tessary::BigNum CalcResearchBonus(const std::string& key, const Tessary::BigNum& amount) override;

    // A key without a row is logged and skipped; a pet or picked reward is refused (std::out_of_range).
    void ToUserData(const std::string& rewardKey, const Tessary::BigNum& amount, Contents contents) override;
};
