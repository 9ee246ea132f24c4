#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/progression/UIPopQuestInfoModel.h"

namespace platform {
class GameObject;
class Image;
class Slider;
class Transform;
}  // namespace platform
namespace UI {
class Toggler;
class UIText;
}  // namespace UI

// One active quest: its goal, progress and reward; collecting it, collecting it multiplied after an advert, or the
// Go button to where it is done.
class UIPopQuestInfoView : public UI::UIPopupViewT<UIPopQuestInfoModel> {
public:
    static constexpr const char* BALL_REWARD = "Reward_Asset_PachinkoBall";

    platform::WeakRef<UI::UIText> txtInfo;
    platform::WeakRef<UI::UIText> txtCount;
    platform::WeakRef<UI::UIText> txtRewardCount;
    platform::WeakRef<UI::UIText> txtRv;
    platform::WeakRef<platform::Image> imgIcon;
    platform::WeakRef<platform::Image> imgRewardIcon;
    platform::WeakRef<platform::Image> imgFill;
    platform::WeakRef<platform::Slider> slider;
    platform::WeakRef<UI::Toggler> btnQuickToggler;
    platform::WeakRef<UI::Toggler> btnRcvToggler;
    platform::WeakRef<UI::Toggler> btnGroup;
    // The receive button: the fly-in starts where it stands.
    platform::WeakRef<platform::Transform> button;
    platform::WeakRef<platform::GameObject> btn_Rv;

    void OnEnter(UIPopQuestInfoModel* model) override;
    void OnExit() override;
    void OnRefresh() override;

    void RefreshButtonToggler(bool isComplete);
    void RefreshRVButton(bool isComplete);
    // The green "+ N" of the event-quest ball bonus for a ball reward while the bonus is owned, else empty.
    static std::string GetMarbieBonusStr(const std::string& rewardKey);
    static bool HasMarbieBonus();
    void OnCompleteQuest(bool isComplete);

    void OnBtnReceiveQuestReward();
    void OnClickAdReward();
    void OnBtnQuickMove();
};
