#pragma once

#include <string>
#include <vector>

#include "Tessary/Popup/UIBasePopupParamT.h"
#include "rules/RewardBox.h"

// What the reward box is opened with ("OpenUIRewardBox"): the gacha shown opening, its own copy of the granted
// box, the shop product it came from (may be empty) and the completion, which runs when the box closes.
class UIPopOpenRewardBoxParam : public Tessary::UI::UIBasePopupParamT<UIPopOpenRewardBoxParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopOpenRewardBox";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopOpenRewardBoxParam* Create(const std::string& gachaKey, const RewardBox& rewardBox,
                                           const std::string& shopKey, Tessary::UI::PopupCallback::Handler onComplete);

    void Initialize() override;
    void OnExit() override;

    // The rewards as the box lists them: managers, pets, others, currencies, wallets.
    std::vector<RewardInfo> GetRewards() const { return rewardBox.GetDisplayRewards(); }

    std::string gachaKey;
    std::string shopKey;
    RewardBox rewardBox;
};
