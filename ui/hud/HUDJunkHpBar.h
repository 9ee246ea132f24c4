#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/WeakRef.h"
#include "ui/hud/HUDSliderBar.h"
#include "world/IHUDJunkHpBar.h"

namespace UI {

class TMPText;

// The junk pile's hit-point bar over the dismantle floor, with current over maximum as text.
class HUDJunkHpBar : public HUDSliderBar, public IHUDJunkHpBar {
public:
    static constexpr const char* TEMPLATE = "HUDJunkHpBar";

    HUDJunkHpBar() : HUDSliderBar(Kind::JunkHpBar) {}

    void Follow(platform::Transform* target) override { HUDSliderBar::Activate(target); }
    // On: shown as it stands; off: hidden at once.
    void Toggle(bool isOn) override;
    void FillBar(const Tessary::BigNum& cur, const Tessary::BigNum& max) override;
    void AnimateBar(float ratio, float duration, float fadeTime) override { UpdateBar(ratio, duration, fadeTime); }
    void UpdateValue(const Tessary::BigNum& cur, const Tessary::BigNum& max, float duration, float hideDelay);
    void OnRefresh() override;
    void OnExit() override { HUDSliderBar::OnExit(); }

    platform::WeakRef<TMPText> txtValue;
    std::string _text;

private:
    void SetText(const Tessary::BigNum& cur, const Tessary::BigNum& max);
};

}  // namespace UI
