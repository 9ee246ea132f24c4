#pragma once

#include <any>
#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/WeakRef.h"
#include "ui/hud/HUD.h"
#include "kinds/BigsetKind.h"
#include "world/IHUDFactoryInfo.h"

namespace platform {
class Animator;
class Image;
class Slider;
}  // namespace platform
class ButtonRepeater;
class FactoryModel;
class FocusObject;

namespace UI {

class ActiveToggler;
class GrayToggler;
class UIButtonPayment;
class UIFactoryStat;
class UIText;

// The panel over a factory floor: its level, evolution progress, stats and the level-up button that buys one
// level (x1) or as many as the wallet allows up to the next evolution (xMax).
class HUDFactoryInfo : public HUD, public IHUDFactoryInfo {
public:
    static constexpr const char* TEMPLATE = "HUDFactoryInfo";
    static constexpr const char* animLvUpTrigger = "IsLvUp";
    static constexpr const char* animIsBooster = "IsBooster";

    HUDFactoryInfo() : HUD(false) { hudKind(Kind::FactoryInfo); }

    // param: the factory model (FactoryModel*). Anything else is logged and the panel stays hidden.
    void OnEnter(const std::any& param) override;
    using HUD::Activate;
    void Activate(platform::Transform* followTarget) override { HUD::Activate(followTarget); }
    void Refresh() override;
    void OnRefresh() override { Refresh(); }
    void OnBtnLvUp();
    void OnLvUp();
    void Toggle(bool isOn) override;
    void OnEvent(Tessary::EventMessage* msg) override;
    void RefreshBoosterAnimation();
    bool HasBooster() const;
    bool IsPlayBoosterAnimation(bool isOn) const { return isOn && HasBooster(); }
    void OnExit() override;

    const std::string& facKey() const;
    int curLv() const;
    // The "IsBooster" state: the animator has no bool parameters, so the panel keeps it.
    bool isBooster() const { return _isBooster; }

    platform::WeakRef<UIText> txtLv;
    platform::WeakRef<platform::Slider> LvBackBonusTermBar;
    platform::WeakRef<platform::Slider> LvFrontBonusTermBar;
    platform::WeakRef<UIFactoryStat> facStatMain;
    platform::WeakRef<UIFactoryStat> facStatSub;
    FactoryModel* facModel = nullptr;
    platform::WeakRef<ActiveToggler> toggler;
    platform::WeakRef<FocusObject> focusObject;
    platform::WeakRef<UIButtonPayment> uiButtonPayment;
    platform::WeakRef<platform::Image> typeIcon;
    platform::WeakRef<GrayToggler> grayToggler;
    platform::WeakRef<platform::Animator> anim;
    platform::WeakRef<ButtonRepeater> repeater;

private:
    struct Purchase {
        BigsetKind costType = BigsetKind::Money;
        int count = 1;
        Tessary::BigNum cost;
    };
    // What a click buys now: at least one level, as many as the mode and the wallet allow.
    Purchase CurrentPurchase() const;
    bool CanPay(BigsetKind kind, const Tessary::BigNum& cost) const;
    void SetBooster(bool isOn);

    bool _isBooster = false;
};

}  // namespace UI
