/*
 * Spawns the HUD elements of world units and wraps each in a small hold that implements the
 * matching world interface. A hold keeps only a lease and asks it for the element at every call,
 * so a view may keep its hold after the element's exit without reaching the copy's next user.
 * UnitHudHoldOf turns a failed spawn into null. Damage numbers are the exception: they are spawned
 * and not held.
 */
#include "ui/hud/UnitHud.h"

#include <any>
#include <utility>

#include "ui/hud/HUDActionGage.h"
#include "ui/hud/HUDDamage.h"
#include "ui/hud/HUDJunkHpBar.h"
#include "ui/hud/HUDProductValue.h"
#include "ui/hud/HUDScrapCountBar.h"
#include "ui/hud/HUDTalkBox.h"
#include "ui/hud/HUDTouchArrow.h"
#include "ui/hud/HudLease.h"

namespace UI {

namespace {

// The views hold an element only until its exit: after that the pool may hand the copy to another view.
class JunkHpBarHold : public IHUDJunkHpBar {
public:
    // The element pointer is used within one call and never stored beside the lease, since a
    // stored one could point at a copy that another view has by then.
    explicit JunkHpBarHold(HUDJunkHpBar* element) : _lease(element) {}
    void Follow(platform::Transform* target) override {
        if (HUDJunkHpBar* e = _lease.get()) e->Follow(target);
    }
    void Toggle(bool isOn) override {
        if (HUDJunkHpBar* e = _lease.get()) e->Toggle(isOn);
    }
    void FillBar(const Tessary::BigNum& cur, const Tessary::BigNum& max) override {
        if (HUDJunkHpBar* e = _lease.get()) e->FillBar(cur, max);
    }
    // The ratio, the duration and the fade time go on unchanged; this layer neither clamps nor
    // checks them.
    void AnimateBar(float ratio, float duration, float fadeTime) override {
        if (HUDJunkHpBar* e = _lease.get()) e->AnimateBar(ratio, duration, fadeTime);
    }
    // Ending the element through the hold ends the lease's use too, so a repeated OnExit finds
    // nothing to end.
    void OnExit() override {
        if (HUDJunkHpBar* e = _lease.get()) e->OnExit();
    }

private:
    HudLease<HUDJunkHpBar> _lease;
};

// The counts are passed on as they come: 12 of 10 reaches the bar as 12 and 10, so any limit has
// to be kept by the bar or the caller.
class ScrapCountBarHold : public IHUDScrapCountBar {
public:
    explicit ScrapCountBarHold(HUDScrapCountBar* element) : _lease(element) {}
    void Follow(platform::Transform* target) override {
        if (HUDScrapCountBar* e = _lease.get()) e->Follow(target);
    }
    void UpdateBar(int cur, int req) override {
        if (HUDScrapCountBar* e = _lease.get()) e->UpdateBar(cur, req);
    }
    void OnExit() override {
        if (HUDScrapCountBar* e = _lease.get()) e->OnExit();
    }

private:
    HudLease<HUDScrapCountBar> _lease;
};

class TalkBoxHold : public IHUDTalkBox {
public:
    explicit TalkBoxHold(HUDTalkBox* element) : _lease(element) {}
    void Follow(platform::Transform* target) override {
        if (HUDTalkBox* e = _lease.get()) e->Follow(target);
    }
    // The callback is moved on only while the box is still held. After the box's exit it is
    // dropped without being called, so a caller must not wait for it then.
    void Play(const std::string& text, float spdRatio, std::function<void()> onExit) override {
        if (HUDTalkBox* e = _lease.get()) e->Play(text, spdRatio, std::move(onExit));
    }
    void OnExit() override {
        if (HUDTalkBox* e = _lease.get()) e->OnExit();
    }

private:
    HudLease<HUDTalkBox> _lease;
};

class TouchArrowHold : public IHUDTouchArrow {
public:
    explicit TouchArrowHold(HUDTouchArrow* element) : _lease(element) {}
    // Spawning does not place the arrow; the view has to call this with the transform it should go
    // to.
    void Activate(platform::Transform* holder) override {
        if (HUDTouchArrow* e = _lease.get()) e->Activate(holder);
    }
    void OnExit() override {
        if (HUDTouchArrow* e = _lease.get()) e->OnExit();
    }

private:
    HudLease<HUDTouchArrow> _lease;
};

class ActionGageHold : public IHUDActionGage {
public:
    explicit ActionGageHold(HUDActionGage* element) : _lease(element) {}
    void Activate(platform::Transform* holder) override {
        if (HUDActionGage* e = _lease.get()) e->Activate(holder);
    }
    // No duration is given here, so HUDActionGage::Fade settles how long the fade takes.
    void Fade(bool isOn) override {
        if (HUDActionGage* e = _lease.get()) e->Fade(isOn);
    }
    void UpdateBar(float fill, bool isAuto) override {
        if (HUDActionGage* e = _lease.get()) e->UpdateBar(fill, isAuto);
    }
    void SetScale(float size) override {
        if (HUDActionGage* e = _lease.get()) e->SetScale(size);
    }
    void OnExit() override {
        if (HUDActionGage* e = _lease.get()) e->OnExit();
    }

private:
    HudLease<HUDActionGage> _lease;
};

// The first value comes with the spawn parameter; later ones arrive through OnValueChanged.
class ProductValueHold : public IHUDProductValue {
public:
    explicit ProductValueHold(HUDProductValue* element) : _lease(element) {}
    void Activate(platform::Transform* holder) override {
        if (HUDProductValue* e = _lease.get()) e->Activate(holder);
    }
    void OnValueChanged(const Tessary::BigNum& value) override {
        if (HUDProductValue* e = _lease.get()) e->OnValueChanged(value);
    }
    void OnExit() override {
        if (HUDProductValue* e = _lease.get()) e->OnExit();
    }

private:
    HudLease<HUDProductValue> _lease;
};

// Hold comes first so that callers name only the hold type, while T is deduced from the element
// pointer.
template <class Hold, class T>
std::shared_ptr<Hold> UnitHudHoldOf(T* element) {
    if (element == nullptr) return nullptr;
    return std::make_shared<Hold>(element);
}

}  // namespace

std::shared_ptr<IHUDJunkHpBar> UnitHud::SpawnJunkHpBar() {
    return UnitHudHoldOf<JunkHpBarHold>(HUD::Spawn<HUDJunkHpBar>(HUDJunkHpBar::TEMPLATE));
}

// The facility key is handed over as a std::string in std::any, so the element must cast it to
// exactly that type.
std::shared_ptr<IHUDScrapCountBar> UnitHud::SpawnScrapCountBar(const std::string& facKey) {
    return UnitHudHoldOf<ScrapCountBarHold>(HUD::Spawn<HUDScrapCountBar>(HUDScrapCountBar::TEMPLATE, std::any(facKey)));
}

std::shared_ptr<IHUDTalkBox> UnitHud::SpawnTalkBox() {
    return UnitHudHoldOf<TalkBoxHold>(HUD::Spawn<HUDTalkBox>(HUDTalkBox::TEMPLATE));
}

std::shared_ptr<IHUDTouchArrow> UnitHud::SpawnTouchArrow() {
    return UnitHudHoldOf<TouchArrowHold>(HUD::Spawn<HUDTouchArrow>(HUDTouchArrow::TEMPLATE));
}

std::shared_ptr<IHUDActionGage> UnitHud::SpawnActionGage() {
    return UnitHudHoldOf<ActionGageHold>(HUD::Spawn<HUDActionGage>(HUDActionGage::TEMPLATE));
}

// The reward is wrapped in HUDProductValue::Param; a cast of the std::any to RewardInfo itself
// would fail.
std::shared_ptr<IHUDProductValue> UnitHud::SpawnProductValue(const RewardInfo& reward) {
    return UnitHudHoldOf<ProductValueHold>(
        HUD::Spawn<HUDProductValue>(HUDProductValue::TEMPLATE, std::any(HUDProductValue::Param{reward})));
}

// HUDDamage takes the position before the text, the other way round from this call. Its result is
// dropped, so a failed spawn goes unnoticed here.
void UnitHud::SpawnDamage(const std::string& text, const platform::Vector3& pos, const platform::Color& color) {
    (void)HUDDamage::Spawn(pos, text, color);
}

}  // namespace UI
