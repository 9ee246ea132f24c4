#pragma once

#include <string>
#include <vector>

#include "kinds/WorldType.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/factory/UIPopBoosterModel.h"

namespace platform {
class Animation;
class CanvasGroup;
class Image;
class Slider;
}  // namespace platform
namespace UI {
class UIText;
}

// The profit booster of a world: what it multiplies, its time left against its maximum, and an advert that adds
// one charge of time.
class UIPopBoosterView : public UI::UIPopupViewT<UIPopBoosterModel> {
public:
    static constexpr const char* openClipName = "UIPopBoosterOpen";

    void OnEnter(UIPopBoosterModel* model) override;
    void OnRefresh() override;
    void OnExit() override;
    void OnRefreshLeftTime();

    // Buttons.
    void OnAdboosterTime();
    void OnBtnSkipAllAd();

    // One charge for the world from the values the advert's answer carries; the view, if still open, redraws.
    static void OnCompleteShowAd(WorldType worldType);
    // The localised explanation of the world type; std::out_of_range for a type outside Main to DiamondMine.
    static std::string ExplainKey(WorldType worldType);

    platform::WeakRef<platform::Animation> animPlayer;
    platform::WeakRef<UI::UIText> txtLeftTime;
    platform::WeakRef<platform::Slider> timeSliderFront;
    platform::WeakRef<platform::Slider> timeSliderBack;
    platform::WeakRef<UI::UIText> txtExplain;
    platform::WeakRef<platform::Image> imgBg;
    std::vector<std::string> bgSprites;  // one per world type, by value
    platform::WeakRef<platform::CanvasGroup> cgAdPackage;
    platform::WeakRef<UI::UIText> txtAddTime;

private:
    bool RefreshInformation();
    // A popup cannot take itself off while it is being opened: it closes on the next frame.
    platform::Routine CloseNextFrame();
    bool listening_ = false;
};
