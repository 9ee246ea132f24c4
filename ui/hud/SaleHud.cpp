/*
 * Spawns sale elements by name and pops rewards. Spawn wraps the pooled element in a
 * SaleElementHold, one template that serves four element types and picks at compile time which
 * calls reach them. PopReward returns no hold, so its element has to end by itself.
 */
#include "ui/hud/SaleHud.h"

#include <any>
#include <type_traits>

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "platform/engine/GameObject.h"
#include "rules/RewardInfo.h"
#include "ui/hud/HUDActionGage.h"
#include "ui/hud/HUDPackerMoney.h"
#include "ui/hud/HUDPopReward.h"
#include "ui/hud/HUDTouchArrow.h"
#include "ui/hud/HUDTruckMoneyBar.h"
#include "ui/hud/HudLease.h"
#include "world/ISaleHudElement.h"

namespace UI {

namespace {

// The trip gauge over the truck is drawn at twice the staff gauge's size.
constexpr float TRUCK_GAUGE_SCALE = 2.0f;

// A view's hold on one sale element; the calls that do not fit the element do nothing.
template <class T>
class SaleElementHold : public ISaleHudElement {
public:
    explicit SaleElementHold(T* element) : _lease(element) {}
    void Activate(platform::Transform* holder) override {
        // The qualified name runs HUD's Activate even if T declares one of its own.
        if (T* e = _lease.get()) e->HUD::Activate(holder);
    }
    void Toggle(bool isOn) override {
        if (T* e = _lease.get()) e->Toggle(isOn);
    }
    void Refresh() override {
        if (T* e = _lease.get()) e->OnRefresh();
    }
    void UpdateGauge(float fill, bool isAuto) override {
        // A plain if would require UpdateBar(fill, isAuto) of every T; here the call is compiled
        // for the gauge alone.
        if constexpr (std::is_same_v<T, HUDActionGage>) {
            if (T* e = _lease.get()) e->UpdateBar(fill, isAuto);
        }
    }
    void UpdateBar(const Tessary::BigNum& cur, const Tessary::BigNum& max, float duration) override {
        // UpdateBar on a money bar reaches UpdateValue, while on an action gauge it does nothing,
        // as that one is driven by UpdateGauge.
        if constexpr (std::is_same_v<T, HUDTruckMoneyBar>) {
            if (T* e = _lease.get()) e->UpdateValue(cur, max, duration);
        }
    }
    void FadeOut(float duration) override {
        if constexpr (std::is_same_v<T, HUDActionGage>) {
            if (T* e = _lease.get()) e->Fade(false, duration);
        }
    }
    void OnExit() override {
        if (T* e = _lease.get()) e->OnExit();
    }

private:
    HudLease<T> _lease;
};

template <class T>
std::shared_ptr<ISaleHudElement> HoldOf(T* element) {
    // Null is passed through, so a failed spawn shows as a null pointer and not as a hold that
    // ignores its calls.
    if (element == nullptr) return nullptr;
    return std::make_shared<SaleElementHold<T>>(element);
}

}  // namespace

std::shared_ptr<ISaleHudElement> SaleHud::Spawn(const std::string& name, const std::string& facKey) {
    // The key travels as a std::string inside std::any, and the element must read it back as that
    // type. The touch arrow and the gauge are spawned without it.
    if (name == HUD_PACKER_MONEY) return HoldOf(HUD::Spawn<HUDPackerMoney>(HUDPackerMoney::TEMPLATE, std::any(facKey)));
    if (name == HUD_TRUCK_MONEY_BAR) {
        return HoldOf(HUD::Spawn<HUDTruckMoneyBar>(HUDTruckMoneyBar::TEMPLATE, std::any(facKey)));
    }
    if (name == HUD_TOUCH_ARROW) return HoldOf(HUD::Spawn<HUDTouchArrow>(HUDTouchArrow::TEMPLATE));
    if (name == HUD_ACTION_GAGE) {
        HUDActionGage* gage = HUD::Spawn<HUDActionGage>(HUDActionGage::TEMPLATE);
        // The scale is set before wrapping because SaleElementHold has no scale call of its own.
        if (gage != nullptr) gage->SetScale(TRUCK_GAUGE_SCALE);
        return HoldOf(gage);
    }
    LogEx::E(Log::to, "SaleHud: no sale floor element " + name);
    return nullptr;
}

void SaleHud::PopReward(const std::string& rewardKey, const Tessary::BigNum& value, platform::Transform* holder) {
    HUDPopReward* pop =
        HUD::Spawn<HUDPopReward>(HUDPopReward::TEMPLATE, std::any(HUDPopReward::Param{RewardInfo(rewardKey, value)}));
    // A pop that could not play has ended already and gone back to the pool.
    if (pop != nullptr && pop->gameObject()->activeSelf()) pop->Activate(holder);
}

}  // namespace UI
