#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "kinds/Contents.h"

class ISprite;
struct RewardInfo;

// What a reward asks of the tables, the records and the rules above the kinds: its texts and icon from its Reward
// row, the income and bonuses its amount converts with, and its grant to the records. The rules implement it
// (rules/RewardRules.h) and install it at start-up with RewardInfo::rules.
class IRewardRules {
public:
    virtual ~IRewardRules() = default;

    virtual std::string GetName(const RewardInfo& info) = 0;
    virtual std::string GetCount(const RewardInfo& info) = 0;
    virtual const ISprite* GetSprite(const RewardInfo& info) = 0;
    virtual std::string ToX(const RewardInfo& info) = 0;
    virtual std::string ToAmount(const RewardInfo& info) = 0;

    // `seconds` of the world's profit (pickAxe: of its pick-axe profit), for the "Second" reward `key`.
    virtual Tessary::BigNum SecondsOfIncome(const std::string& key, const Tessary::BigNum& seconds, bool pickAxe) = 0;
    virtual Tessary::BigNum CalcMarbieBonus(const std::string& key, const Tessary::BigNum& amount) = 0;
    virtual Tessary::BigNum CalcResearchBonus(const std::string& key, const Tessary::BigNum& amount) = 0;

    virtual void ToUserData(const std::string& rewardKey, const Tessary::BigNum& amount, Contents contents) = 0;
};
