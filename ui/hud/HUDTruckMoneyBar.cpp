/*
 * Shows an amount against a maximum as text and as a slider that either jumps or slides to its
 * ratio. OnEnter picks the currency icon from the factory key; UpdateValue then drives text, bar
 * and colour. OnRefresh copies the stored _text to the label, so _text has to be set before it is
 * called. _slide holds the one running slide, and StopSlider kills it before the bar gets a new
 * value and on exit.
 */
#include "ui/hud/HUDTruckMoneyBar.h"

#include <functional>

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "tables/CurrencyEx.h"
#include "tables/Factory.h"
#include "tables/WorldInfo.h"
#include "ui/UISprite.h"
#include "ui/text/TMPText.h"

namespace UI {

void HUDTruckMoneyBar::OnEnter(const std::any& param) {
    HUD::OnEnter(param);
    const std::string* key = ParamOf<std::string>(param, "HUDTruckMoneyBar needs the sale factory key as its parameter");
    _facKey = key != nullptr ? *key : std::string();
    if (key == nullptr) return;
    const WorldType world = WorldOfFactory(_facKey);
    UISprite::Set(icon.get(), Tables::CurrencyEx::GetIcon(Tables::WorldInfo::GetMainCurrency(world)));
}

void HUDTruckMoneyBar::StopSlider() {
    if (_slide.IsActive()) _slide.Kill();
    _slide = platform::Tween();
}

void HUDTruckMoneyBar::UpdateValue(const Tessary::BigNum& cur, const Tessary::BigNum& max, float duration) {
    Tessary::BigNum shown = cur;
    _text = shown.ToStringTruncate();
    OnRefresh();
    // An empty load has nothing to show; a max of 0 would divide by zero.
    const float ratio = max > Tessary::BigNum(0) ? static_cast<float>(cur / max) : 0.0f;
    platform::Slider* slider = sliderBar.get();
    if (slider != nullptr) {
        if (duration > 0.0f) {
            StopSlider();
            // The tween can outlive the slider, so getter and setter go through a weak reference.
            // The getter reads the bar's present value, so a new slide carries on from where the
            // killed one stopped.
            const platform::WeakRef<platform::Slider> ref(slider);
            platform::Tweener tween = platform::TweenRegistry::To<float>(
                [ref] { return ref.get() != nullptr ? ref.get()->value() : 0.0f; },
                [ref](float v) {
                    if (platform::Slider* s = ref.get()) s->value(v);
                },
                ratio, duration);
            // The colour is set again at the end because the call below runs when the slide has
            // barely begun. Going from 50 of 100 to 100 of 100, that call still sees about 0.5 and
            // keeps the charging colour.
            tween.OnComplete([self = platform::WeakRef<HUDTruckMoneyBar>(this)] {
                if (HUDTruckMoneyBar* bar = self.get()) bar->UpdateColor();
            });
            _slide = tween;
        } else {
            StopSlider();  // a slide still running would pull the bar back
            slider->value(ratio);
        }
    }
    UpdateColor();
}

void HUDTruckMoneyBar::UpdateColor() {
    const platform::Slider* slider = sliderBar.get();
    platform::Image* fill = imageFill.get();
    if (slider == nullptr || fill == nullptr) return;
    fill->color(slider->value() >= 1.0f ? colorFull : colorCharging);
}

void HUDTruckMoneyBar::SetEmpty() {
    StopSlider();
    _text = "0";
    OnRefresh();
    if (platform::Slider* slider = sliderBar.get()) slider->value(0.0f);
    UpdateColor();
}

void HUDTruckMoneyBar::Toggle(bool isOn) {
    if (platform::CanvasGroup* group = cg.get()) group->alpha(isOn ? 1.0f : 0.0f);
}

void HUDTruckMoneyBar::OnRefresh() {
    if (TMPText* text = txtValue.get()) text->text(_text);
}

void HUDTruckMoneyBar::OnExit() {
    StopSlider();
    HUD::OnExit();
}

}  // namespace UI
