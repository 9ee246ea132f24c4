#pragma once

#include <memory>
#include <vector>

#include "Tessary/Popup/UIBasePopupParamT.h"
#include "rules/RewardBox.h"

// What the reward page is opened with ("OpenUIRewardPage"): its own copy of the granted box, and the close
// action, which runs when the page closes.
class UIPopRewardPageParam : public Tessary::UI::UIBasePopupParamT<UIPopRewardPageParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopRewardPage";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopRewardPageParam* Create(const RewardBox& rewardBox, Tessary::UI::PopupCallback::Handler closeAction);

    void Initialize() override;
    void OnExit() override;

    // The rewards as the page lists them: managers, pets, others, currencies, wallets.
    std::vector<RewardInfo> GetRewards() const { return rewardBox.GetDisplayRewards(); }

    RewardBox rewardBox;
};
