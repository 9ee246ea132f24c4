#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/lobby/UIPopADDroneModel.h"

namespace platform {
class Image;
}
namespace UI {
class UIText;
}
class UIADDrone;

// The reward a tapped advert drone carries; a watched advert closes the offer, grants the reward and sends the
// drone away.
class UIPopADDroneView : public UI::UIPopupViewT<UIPopADDroneModel> {
public:
    void OnEnter(UIPopADDroneModel* model) override;
    void OnRefresh() override;
    void OnExit() override;

    // The watch button.
    void OnClickBtn();
    // The grant of the advert row, from the values the answer carries: it needs neither this view nor its
    // parameter, which may both be gone by then. The drone leaves when it still flies.
    static void OnCompleteWatchAd(const std::string& key, const platform::WeakRef<UIADDrone>& drone);

    platform::WeakRef<platform::Image> imgIcon;
    platform::WeakRef<UI::UIText> txtReward;
    platform::WeakRef<UI::UIText> txtAmount;
};
