#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "kinds/Contents.h"

class IRewardRules;
class ISprite;

// One reward: a Reward table key and an amount. Table rows build theirs once, when their table loads.
// The table rows and the records only hold and build rewards; the texts, the icon, the income conversion, the
// bonuses and the grants read the tables and the records, and so ask the rules installed with `rules` (the rules
// layer installs them at start-up). With none installed each of them logs and answers nothing: an empty text, no
// icon, no bonus, a "Second" reward worth 0, no grant.
struct RewardInfo {
    std::string key;
    Tessary::BigNum amount;

    RewardInfo() = default;
    RewardInfo(std::string key, Tessary::BigNum amount) : key(std::move(key)), amount(amount) {}

    // Builds one without side effects.
    static RewardInfo New(std::string key, Tessary::BigNum amount) { return RewardInfo{std::move(key), amount}; }

    // Takes the other's key and adds its amount.
    void Add(const RewardInfo& info) {
        key = info.key;
        amount += info.amount;
    }
    // Amount to zero; the key stays.
    void Clear() { amount = Tessary::BigNum(); }

    // The rules behind the texts and grants; an empty pointer removes them. They hold no state of their own, so a
    // reset of the singletons leaves them installed.
    static void rules(std::shared_ptr<IRewardRules> value);
    static IRewardRules* rules();

    // Texts and icon of the reward row; empty (or null) for a key without a row.
    std::string GetName() const;
    std::string GetCount() const;
    const ISprite* GetSprite() const;
    std::string ToX() const;
    std::string ToAmount() const;

    // A count of cards or units: the amount's whole part as a float sees it, held within the int range.
    static int32_t ToCount(const Tessary::BigNum& amount);

    // "Second" rewards hold seconds of income: the amount they grant is that many seconds of the world's profit.
    // Any other reward's amount is its own.
    static Tessary::BigNum CalcProfitRatioAmount(const std::string& key, const Tessary::BigNum& amount);
    static Tessary::BigNum CalcProfitRatioAmount(const RewardInfo& rInfo) {
        return CalcProfitRatioAmount(rInfo.key, rInfo.amount);
    }
    // Quest-reward bonuses: the owned ball bonus on pachinko balls, research on gems and hammers.
    static Tessary::BigNum CalcMarbieBonus(const std::string& key, const Tessary::BigNum& amount);
    static Tessary::BigNum CalcResearchBonus(const std::string& key, const Tessary::BigNum& amount);

    // One grant straight to the records, without a box: no save and no new-card marks; callers save when they
    // need to. A key without a row is logged and skipped; a pet or picked reward is refused (std::out_of_range).
    void ToUserData(Contents contents) const { ToUserData(key, amount, contents); }
    static void ToUserData(const std::string& rewardKey, const Tessary::BigNum& amount, Contents contents);
    static void ToUserData(const RewardInfo& info, Contents contents) { ToUserData(info.key, info.amount, contents); }
    static void ToUserData(const std::vector<RewardInfo>& infos, Contents contents);
};
