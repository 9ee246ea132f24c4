/*
 * Turns a reward key and amount into display texts, converted or raised amounts, and grants to the
 * player's records. The texts and grants start from the reward's table row, whose type picks the
 * format or the way it is granted; a key without a row mostly falls back to an empty text or the
 * bare amount. The class holds no state of its own: it reads the tables, the user records, the
 * research and the registered income estimate. ToUserData calls itself for the side rewards of a
 * gacha draw.
 */
#include "rules/RewardRules.h"

#include <cmath>
#include <stdexcept>

#include "Tessary/BigNum/BigNumEx.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "flow/IRewardIncome.h"
#include "kinds/RewardInfo.h"
#include "rules/Logic_Gacha.h"
#include "rules/RewardNeighbours.h"
#include "rules/StatResearch.h"
#include "tables/Define.h"
#include "tables/Reward.h"
#include "tables/TableGachaData.h"
#include "tables/TableRewardData.h"
#include "tables/generated/TablesGacha.h"
#include "userdata/RewardEtc.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

using Tessary::BigNum;
using Tessary::Table::TableRewardData;

namespace {

// The row, looked up without the table's error for the empty key that a reward slot may hold.
const TableRewardData* Row(const std::string& key) { return key.empty() ? nullptr : Tables::Reward::Get(key); }

}  // namespace

std::string RewardRules::GetName(const RewardInfo& info) {
    const TableRewardData* row = Row(info.key);
    return row ? StringEx::ToLang(row->nameKey()) : std::string();
}

// Only a pet has its count hidden; a key without a row still shows its amount.
std::string RewardRules::GetCount(const RewardInfo& info) {
    const TableRewardData* row = Row(info.key);
    if (row && row->rewardType() == RewardType::Pet) return {};
    return Tessary::BigNumEx::ToX(info.amount);
}

const ISprite* RewardRules::GetSprite(const RewardInfo& info) {
    return info.key.empty() ? nullptr : Tables::Reward::GetSprite(info.key);
}

// A bigset is formatted from the full BigNum. The other types, and a key without a row, pass
// through ToCount first and show a whole count.
std::string RewardRules::ToX(const RewardInfo& info) {
    const TableRewardData* row = Row(info.key);
    if (row && row->rewardType() == RewardType::Bigset) return Tessary::BigNumEx::ToX(info.amount);
    return StringEx::ToX(RewardInfo::ToCount(info.amount));
}

// Four types share the plain ToX form. ETC rewards are told apart by key, because their amounts do
// not all mean the same: some are counts, some are times, and some are not shown at all. An ETC
// key that is not listed gives an empty text, so a new one needs its own line.
std::string RewardRules::ToAmount(const RewardInfo& info) {
    const std::string& key = info.key;
    const TableRewardData* row = Row(key);
    if (!row) return {};
    switch (row->rewardType()) {
        case RewardType::Manager:
        case RewardType::Gacha:
        case RewardType::Bigset:
        case RewardType::Asset:
            return ToX(info);
        case RewardType::ETC:
            break;
        default:
            return {};
    }
    if (key == "Reward_ETC_FactoryEffectX3") return StringEx::ToLang("Lo_FactoryEffect_X3");
    if (key == "Reward_ETC_FactoryEffectX2") return StringEx::ToLang("Lo_FactoryEffect_X2");
    if (key == "Reward_ETC_LabPointProduce" || key == "Reward_ETC_LabPointMax" || key == "Reward_ETC_RushManagerSlot" ||
        key == "Reward_ETC_EventPassReward") {
        return Tessary::BigNumEx::ToX(info.amount);
    }
    // These amounts are seconds, so they are converted for display instead of being printed as a
    // count.
    if (key == "Reward_ETC_MainOfflieTimeSecond" || key == "Reward_ETC_EventOfflieTimeSecond") {
        return Tessary::BigNumEx::SecToHour(info.amount);
    }
    // The number comes from the same Define entry that CalcMarbieBonus adds, not from info.amount,
    // so the text and the bonus stay in step.
    if (key == "Reward_ETC_EventQuestBallBonus") {
        return StringEx::ToPlus(Tables::Define::GetWhole("ADS_ETC_EVENTQUESTBALLBONUS"));
    }
    if (key == "Reward_ETC_LabAutoAssign") return StringEx::ToLang("Lo_UI_Auto");
    if (key == "Reward_ETC_LabExpend") return StringEx::ToLang("Lo_Lab");
    if (key == "Reward_ETC_NoADS") return StringEx::ToLang("Lo_RemoveAd");
    return {};
}

// Multiplies a per-second estimate by the seconds: 50 per second over 3600 seconds gives 180000.
// pickAxe selects which of the two estimates is used.
BigNum RewardRules::SecondsOfIncome(const std::string& key, const BigNum& seconds, bool pickAxe) {
    IRewardIncome* income = RewardNeighbours::income();
    if (!income) {
        LogEx::E(Log::GD, "no income estimate is registered; " + key + " grants 0");
        return BigNum();
    }
    // The try spans both the estimate and the product, so an overflow_error from either one ends
    // here as a logged 0 and does not reach the caller.
    try {
        const BigNum perSec = pickAxe ? income->GetPickAxeProfitPerSec() : income->GetProfitPerSec();
        return perSec * seconds;
    } catch (const std::overflow_error& e) {
        // An income estimate that is not a number must not reach the wallets.
        LogEx::E(Log::GD, key + " has no finite income to convert (" + e.what() + "); it grants 0");
        return BigNum();
    }
}

// Raises one currency only, and only while the records hold the bonus; without user data the
// amount passes through unchanged. The bonus is added, not multiplied: with a Define value of 5,
// an amount of 20 becomes 25.
BigNum RewardRules::CalcMarbieBonus(const std::string& key, const BigNum& amount) {
    if (key != "Reward_Asset_PachinkoBall") return amount;
    UserData::UserDataCore* core = User::data();
    if (!core || !core->rewardEtc()->HasEventQuestBallBonus()) return amount;
    return amount + BigNum(Tables::Define::GetWhole("ADS_ETC_EVENTQUESTBALLBONUS"));
}

// Adds a flat research bonus to gems and gold hammers. Any other key returns before stat is read,
// so stat is set whenever the code below uses it.
BigNum RewardRules::CalcResearchBonus(const std::string& key, const BigNum& amount) {
    STAT stat;
    if (key == "Reward_Asset_Gem") {
        stat = STAT::R_QuestRewardIncreaseGem;
    } else if (key == "Reward_Asset_GoldHammer") {
        stat = STAT::R_QuestRewardIncreaseHammer;
    } else {
        return amount;
    }
    // A NaN or infinite stat is replaced by 0 before it becomes a BigNum. ToCount then makes the
    // bonus whole: an amount of 10 with a bonus of 3 gives 13.
    const float bonus = StatResearch::In()->GetStat(stat);
    return amount + BigNum(RewardInfo::ToCount(std::isfinite(bonus) ? BigNum(bonus) : BigNum()));
}

// Grants one reward straight to the records. Bigsets keep the full BigNum and gachas ignore the
// amount; the other granted types are narrowed by ToCount. Refresh messages are sent here for
// bigsets and assets alone, and this method makes no save call itself.
void RewardRules::ToUserData(const std::string& rewardKey, const BigNum& amount, Contents contents) {
    const TableRewardData* row = Row(rewardKey);
    if (!row) {
        LogEx::W(Log::GD, "the reward \"" + rewardKey + "\" has no row; nothing is granted");
        return;
    }
    const std::string& target = row->targetKey();
    switch (row->rewardType()) {
        case RewardType::Manager:
            User::AddManager(target, RewardInfo::ToCount(amount), contents);
            break;
        case RewardType::Gacha: {
            // One draw whatever the amount. The draw and the side rewards are copied: a side reward may draw again.
            const UserData::HashDictionary<std::string, int> drawn = Logic_Gacha::PickManagers(target);
            User::AddManagers(drawn, contents);
            Tessary::Table::TableGachaData* gacha = Tables::Gacha::Get(target);
            // A missing gacha row leaves out just the side rewards; the drawn managers have
            // already been added.
            if (gacha) {
                const std::vector<RewardInfo> subs = gacha->GetSubRewards();
                for (const RewardInfo& sub : subs) {
                    // Each side reward takes the same path, so a gacha among them draws in turn.
                    // If one is of a refused type, the throw leaves the managers and the earlier
                    // side rewards granted.
                    ToUserData(sub.key, RewardInfo::CalcProfitRatioAmount(sub), contents);
                }
            }
            break;
        }
        case RewardType::Bigset:
            User::AddBigset(target, amount, contents);
            Tessary::EventStateManager::Send("RefreshBigset");
            break;
        case RewardType::Asset:
            User::AddAsset(target, RewardInfo::ToCount(amount), contents);
            Tessary::EventStateManager::Send("RefreshAsset");
            break;
        case RewardType::ETC:
            User::AddEtc(target, BigNum(RewardInfo::ToCount(amount)), contents);
            break;
        default:
            throw std::out_of_range("rewardType: " + Tessary::EnumToString(row->rewardType()) +
                                    " cannot be granted without a box (" + rewardKey + ")");
    }
}
