#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/progression/UIPopEndingRewardModel.h"

namespace UI {
class ActiveToggler;
class UIText;
}  // namespace UI

// The one-time gem reward of the last world.
class UIPopEndingRewardView : public UI::UIPopupViewT<UIPopEndingRewardModel> {
public:
    static constexpr const char* REWARD_KEY = "Reward_Asset_Gem";

    UI::UIText* txtValue = nullptr;
    // On: the receive button's normal look; off: its grey one, once received.
    platform::WeakRef<UI::ActiveToggler> grayToggler;

    void OnEnter(UIPopEndingRewardModel* model) override;
    void OnRefresh() override;
    void OnBtnReciveReward();

    static int RewardGem();
};
