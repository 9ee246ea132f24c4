/*
 * Forwards the questions a reward cannot answer itself to one process-wide IRewardRules object,
 * and holds the amount conversions that need no rules. The forwarding methods fetch the rules
 * through Rules(), which logs when none are installed, and then fall back to an empty, null, zero
 * or unchanged value. The rules have to be installed before the first grant, because a grant made
 * without them is logged and lost, not queued.
 */
#include "kinds/RewardInfo.h"

#include <cmath>
#include <limits>
#include <utility>

#include "Tessary/Log/LogEx.h"
#include "kinds/IRewardRules.h"

using Tessary::BigNum;

namespace {

// A function-local static is built on first use, so installing works whatever order other static
// objects start in. The reference lets the setter replace the pointer in place.
std::shared_ptr<IRewardRules>& Installed() {
    static std::shared_ptr<IRewardRules> rules;
    return rules;
}

// The installed rules, or null after logging that `what` has none to ask.
IRewardRules* Rules(const char* what, const std::string& key) {
    // The raw pointer shares no ownership: it stays valid while the rules remain installed, so use
    // it for the call at hand and don't store it.
    IRewardRules* rules = Installed().get();
    if (rules == nullptr)
        LogEx::E(Log::GD,
                 std::string("no reward rules are installed; ") + what + " of \"" + key + "\" answers nothing");
    return rules;
}

bool IsSecondBigset(const std::string& key) {
    return key == "Reward_Bigset_SecondMoney" || key == "Reward_Bigset_SecondGold" ||
           key == "Reward_Bigset_SecondStar" || key == "Reward_Bigset_SecondDia";
}

bool IsSecondAsset(const std::string& key) {
    return key == "Reward_Asset_SecondPickAxe" || key == "Reward_Asset_SecondDrill" || key == "Reward_Asset_SecondCube";
}

}  // namespace

void RewardInfo::rules(std::shared_ptr<IRewardRules> value) { Installed() = std::move(value); }

// Answers null silently when nothing is installed, unlike Rules(), so it suits a plain check.
IRewardRules* RewardInfo::rules() { return Installed().get(); }

int32_t RewardInfo::ToCount(const BigNum& amount) {
    const float value = static_cast<float>(amount);
    // NaN fails both comparisons below and would reach the cast, whose result is undefined for it.
    if (std::isnan(value)) return 0;
    // As a float the int maximum rounds up to 2147483648, so >= catches the values the cast could
    // not hold; the next float down, 2147483520, still fits.
    if (value >= static_cast<float>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<float>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    // The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int32_t>(value);
}

std::string RewardInfo::GetName() const {
    IRewardRules* rules = Rules("the name", key);
    return rules ? rules->GetName(*this) : std::string();
}

std::string RewardInfo::GetCount() const {
    IRewardRules* rules = Rules("the count", key);
    return rules ? rules->GetCount(*this) : std::string();
}

const ISprite* RewardInfo::GetSprite() const {
    IRewardRules* rules = Rules("the icon", key);
    return rules ? rules->GetSprite(*this) : nullptr;
}

std::string RewardInfo::ToX() const {
    IRewardRules* rules = Rules("the amount text", key);
    return rules ? rules->ToX(*this) : std::string();
}

std::string RewardInfo::ToAmount() const {
    IRewardRules* rules = Rules("the amount text", key);
    return rules ? rules->ToAmount(*this) : std::string();
}

BigNum RewardInfo::CalcProfitRatioAmount(const std::string& key, const BigNum& amount) {
    const bool bigset = IsSecondBigset(key);
    // Ordinary keys return before the rules are asked, so they work and log nothing even with none
    // installed.
    if (!bigset && !IsSecondAsset(key)) return amount;
    IRewardRules* rules = Rules("the income", key);
    // An amount of 60 under Reward_Bigset_SecondGold asks for 60 seconds with pickAxe false; under
    // Reward_Asset_SecondDrill it asks with pickAxe true. Without rules the answer is 0, so the
    // seconds are not paid out as if they were currency.
    return rules ? rules->SecondsOfIncome(key, amount, !bigset) : BigNum();
}

BigNum RewardInfo::CalcMarbieBonus(const std::string& key, const BigNum& amount) {
    IRewardRules* rules = Rules("the ball bonus", key);
    return rules ? rules->CalcMarbieBonus(key, amount) : amount;
}

BigNum RewardInfo::CalcResearchBonus(const std::string& key, const BigNum& amount) {
    IRewardRules* rules = Rules("the research bonus", key);
    return rules ? rules->CalcResearchBonus(key, amount) : amount;
}

void RewardInfo::ToUserData(const std::string& rewardKey, const BigNum& amount, Contents contents) {
    if (IRewardRules* rules = Rules("the grant", rewardKey)) rules->ToUserData(rewardKey, amount, contents);
}

void RewardInfo::ToUserData(const std::vector<RewardInfo>& infos, Contents contents) {
    // Grants run in list order and repeated keys are granted separately. There is no rollback: if
    // one throws, the earlier ones stay granted and the rest are skipped.
    for (const RewardInfo& info : infos) ToUserData(info.key, info.amount, contents);
}
