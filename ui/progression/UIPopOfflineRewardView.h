#pragma once

#include <memory>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/progression/UIPopOfflineRewardModel.h"

namespace platform {
class Image;
class Slider;
class Transform;
}  // namespace platform
namespace UI {
class Toggler;
class UIText;
}  // namespace UI

// The time away, its cap and what it earned; paid plainly as the popup closes, or multiplied after an advert.
// An opening pays once: an advert success pays and closes, a close pays unless that success came first, and a
// success after the close pays nothing more.
class UIPopOfflineRewardView : public UI::UIPopupViewT<UIPopOfflineRewardModel> {
public:
    static constexpr const char* EXPAND_PRODUCT = "Shop_Main_Package_OfflineExpandTime";

    platform::WeakRef<platform::Slider> bar;
    platform::WeakRef<UI::UIText> txtMaxTime;
    platform::WeakRef<UI::UIText> txtOfflineTerm;
    platform::WeakRef<platform::Image> rewardIcon;
    platform::WeakRef<UI::UIText> txtRewardAmount;
    platform::WeakRef<UI::UIText> txtAdRatio;
    platform::WeakRef<UI::Toggler> toggleMaxTime;
    platform::WeakRef<UI::Toggler> toggleAdBonusReward;
    platform::WeakRef<platform::Transform> trfCenter;
    // Set when the advert button is pressed.
    bool tryWatchAd = false;

    void OnEnter(UIPopOfflineRewardModel* model) override;
    void OnRefresh() override;
    // Leaving: the close's payment, unless this opening was paid already. The state calls it while the parameter
    // still holds the absence.
    void OnLeave();

    // Seconds away as measured (not clamped) and the plain amount (clamped to the cap).
    int OfflineTermSec() const;
    Tessary::BigNum PlainAmount() const;
    static int AdRatio();
    static int AdMinTimeSec();

    void OnBtnAdx2();
    void OnBtnExpandMaxTime();

private:
    // Shared with a pending advert's answer, which may arrive after the view is gone.
    std::shared_ptr<bool> paid_ = std::make_shared<bool>(false);
};
