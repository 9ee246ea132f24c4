/*
 * Answers which perks the player owns and what they are worth. A reward key is first turned into
 * its target key through the tables, and that target key is looked up in values. Amounts come from
 * the tables or from fixed factors here, not from the stored value.
 */
#include "userdata/RewardEtc.h"

#include "userdata/IProgressTables.h"
#include "userdata/ProgressNeighbours.h"
#include "userdata/RecordCast.h"
#include "userdata/RecordJson.h"

namespace UserData {

void RewardEtc::Copy(const IUserData* other) { RecordFields::Copy(*this, RecordCast<RewardEtc>(other)); }

void RewardEtc::WriteJson(nlohmann::ordered_json& out, JsonTarget target) const {
    RecordJson::WriteFields(*this, out, target);
}

void RewardEtc::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

const std::string& RewardEtc::_GetRewardTargetKey(const std::string& rewardKey) {
    return ProgressNeighbours::Tables().GetRewardTargetKey(rewardKey);
}

bool RewardEtc::HasOfflineTimeBonus(WorldType worldType) const {
    // The three event worlds share one perk, so owning it covers each of them; the main world has
    // its own.
    switch (worldType) {
        case WorldType::Main:
            return Has("Reward_ETC_MainOfflieTimeSecond");
        case WorldType::GoldMine:
        case WorldType::Galaxy:
        case WorldType::DiamondMine:
            return Has("Reward_ETC_EventOfflieTimeSecond");
    }
    return false;
}

int RewardEtc::GetOfflineBonusTimeSec(WorldType worldType) const {
    if (!HasOfflineTimeBonus(worldType)) return 0;
    return ProgressNeighbours::Tables().GetOfflineBonusTimeSec(worldType);
}

int RewardEtc::GetPackageFactoryValue(WorldType wType) const {
    if (wType != WorldType::Main) return 1;
    // Named once: the factory stats read this on every recompute.
    static const std::string EFFECT_X3 = "Reward_ETC_FactoryEffectX3";
    static const std::string EFFECT_X2 = "Reward_ETC_FactoryEffectX2";
    // The factors multiply: both packages give 3 * 2 = 6, the X2 alone gives 1 * 2 = 2.
    const int x3 = Has(EFFECT_X3) ? 3 : 1;
    const int x2 = Has(EFFECT_X2) ? 2 : 1;
    return x3 * x2;
}

// AddVal keeps the first amount stored, so a perk has to be removed here before a later grant can
// store a new one.
void RewardEtc::ClearEventMode() {
    SafeRemove(_GetRewardTargetKey("Reward_ETC_EventPassReward"));
    SafeRemove(_GetRewardTargetKey("Reward_ETC_EventOfflieTimeSecond"));
    SafeRemove(_GetRewardTargetKey("Reward_ETC_EventQuestBallBonus"));
}

}  // namespace UserData
