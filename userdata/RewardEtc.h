#pragma once

#include <string>

#include "userdata/DicInt.h"
#include "userdata/RecordFields.h"
#include "userdata/UserData.h"
#include "kinds/WorldType.h"

namespace UserData {

// The perks that packages and special rewards grant, by the target key of their reward row, each holding the
// amount of its first grant. A perk is owned when its target key is present; the event perks go at event end.
class RewardEtc : public UserData {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("values", &RewardEtc::values),
        };
    }

    DicInt values;

    void Init() override { RecordFields::Reset(*this); }
    void SetStartData() override { values.Clear(); }
    void SetEmptyData() override { values.Clear(); }
    void Copy(const IUserData* other) override;
    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const override;
    void ReadJson(const nlohmann::ordered_json& in) override;

    // Stores the amount only when the key is not present yet.
    void AddVal(const std::string& key, int32_t adder) { values.TryAddValue(key, adder); }
    void SafeRemove(const std::string& key) { values.RemoveSafe(key); }

    static const std::string& _GetRewardTargetKey(const std::string& rewardKey);
    bool HasEtcRewardBadge(const std::string& rewardKey) const { return Has(rewardKey); }
    bool HasNoAds() const { return Has("Reward_ETC_NoADS"); }
    bool HasEventPass() const { return Has("Reward_ETC_EventPassReward"); }
    bool HasEventQuestBallBonus() const { return Has("Reward_ETC_EventQuestBallBonus"); }
    bool HasLabPointProduceBonus() const { return Has("Reward_ETC_LabPointProduce"); }
    bool HasLabPointMaxBonus() const { return Has("Reward_ETC_LabPointMax"); }
    bool HasPackageLabo() const { return Has("Reward_ETC_LabExpend"); }
    bool HasLabAutoAssign() const { return Has("Reward_ETC_LabAutoAssign"); }
    bool HasRushManagerSlot() const { return Has("Reward_ETC_RushManagerSlot"); }
    bool HasOfflineTimeBonus(WorldType worldType) const;
    int GetOfflineBonusTimeSec(WorldType worldType) const;
    // The main world's factory multiplier of the two factory packages: 1, 2, 3 or 6; 1 in any other world.
    int GetPackageFactoryValue(WorldType wType) const;

    // The event perks (premium pass, event offline bonus, quest ball bonus) are bought again for each event.
    void ClearEventMode();

private:
    // The perk's target key is present; the reward row is looked up afresh every time.
    bool Has(const std::string& rewardKey) const { return values.ContainsKey(_GetRewardTargetKey(rewardKey)); }
};

}  // namespace UserData
