#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Tessary/Popup/UIBasePopupParamT.h"
#include "rules/RewardBox.h"

// What the reward result is opened with ("OpenUIRewardResult"): its own copy of the box, the shown rewards with
// duplicate pets exchanged for pet coins, the cards whose story is still to be told, and the gacha and shop product
// it came from (empty from the reward page). The opener sets the close callback to its completion.
class UIPopOpenRewardResultParam : public Tessary::UI::UIBasePopupParamT<UIPopOpenRewardResultParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopOpenRewardResult";
    static constexpr const char* POPUP_PATH = "UI/Popup/";
    static constexpr const char* PET_COIN_REWARD = "Reward_Asset_PetCoin";

    static UIPopOpenRewardResultParam* Create(const RewardBox& rb, const std::vector<RewardInfo>& rewards,
                                              const std::deque<std::string>& storyKeys, const std::string& rewardKey,
                                              const std::string& shopKey);
    using UIBasePopupParamT::Create;

    // A copy in which each pet the player already owned is taken out and paid as one exchange amount of pet coins,
    // merged into the first pet-coin reward (appended when there is none).
    static std::vector<RewardInfo> RemoveExchangePetRewards(const RewardBox& box, const std::vector<RewardInfo>& rewards);

    void Initialize() override;
    void OnExit() override;

    RewardBox rb;
    std::vector<RewardInfo> rewards;
    std::deque<std::string> storyKeys;
    std::string rewardKey;
    std::string shopKey;
};
