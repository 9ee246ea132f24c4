#pragma once

#include <any>
#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/WeakRef.h"
#include "platform/render/Color.h"
#include "platform/tween/Tween.h"
#include "ui/hud/HUD.h"

namespace platform {
class CanvasGroup;
class Image;
class Slider;
}  // namespace platform

namespace UI {

class TMPText;

// The truck's load over the truck: the money on board as text and as a bar that turns full-coloured when full.
class HUDTruckMoneyBar : public HUD {
public:
    static constexpr const char* TEMPLATE = "HUDTruckMoneyBar";

    HUDTruckMoneyBar() : HUD(false) { hudKind(Kind::TruckMoneyBar); }

    // param: the key of the truck's sale floor (std::string). Anything else is logged and the bar stays hidden.
    void OnEnter(const std::any& param) override;
    // The text at once; the bar at once, or over duration when it is above 0.
    void UpdateValue(const Tessary::BigNum& cur, const Tessary::BigNum& max, float duration);
    void UpdateColor();
    void SetEmpty();
    void Toggle(bool isOn) override;
    void OnRefresh() override;
    void OnExit() override;

    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::CanvasGroup> cg;
    platform::WeakRef<platform::Slider> sliderBar;
    platform::WeakRef<platform::Image> imageFill;
    platform::Color colorCharging{1.0f, 0.8f, 0.2f, 1.0f};
    platform::Color colorFull{0.3f, 0.85f, 0.3f, 1.0f};
    platform::WeakRef<TMPText> txtValue;
    std::string _facKey;

private:
    void StopSlider();
    platform::Tween _slide;
    std::string _text;
};

}  // namespace UI
