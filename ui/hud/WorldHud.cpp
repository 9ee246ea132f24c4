/*
 * Spawns the HUD elements of factories and their slots, and returns them as holds behind world
 * interfaces. Slots get their follow target while they are generated, whereas the info panel, the
 * buy button and the reward bubble are placed later by the caller through Activate on the hold.
 * Each hold reaches its element through a lease at every call, so calls after the element's exit
 * are ignored. The level-up effect is placed here and not held.
 */
#include "ui/hud/WorldHud.h"

#include <any>

#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"

#include "ui/hud/HUDBuyFactoryButton.h"
#include "ui/hud/HUDFactoryEvLvUp.h"
#include "ui/hud/HUDFactoryInfo.h"
#include "ui/hud/HUDFactorySlot.h"
#include "ui/hud/HUDManagerSlot.h"
#include "ui/hud/HUDRewardBubble.h"
#include "world/IHUDSlot.h"
#include "ui/hud/HudLease.h"

namespace UI {

namespace {

// Refresh reaches the panel only while the lease holds, so a model change after the panel's exit
// needs no check by the caller.
class FactoryInfoHold : public IHUDFactoryInfo {
public:
    explicit FactoryInfoHold(HUDFactoryInfo* element) : _lease(element) {}
    void Activate(platform::Transform* followTarget) override {
        if (HUDFactoryInfo* e = _lease.get()) e->Activate(followTarget);
    }
    void Refresh() override {
        if (HUDFactoryInfo* e = _lease.get()) e->Refresh();
    }
    void OnExit() override {
        if (HUDFactoryInfo* e = _lease.get()) e->OnExit();
    }

private:
    HudLease<HUDFactoryInfo> _lease;
};

// The button offers no refresh through its hold: a caller can place it and end it.
class BuyFactoryButtonHold : public IHUDBuyFactoryButton {
public:
    explicit BuyFactoryButtonHold(HUDBuyFactoryButton* element) : _lease(element) {}
    void Activate(platform::Transform* followTarget) override {
        if (HUDBuyFactoryButton* e = _lease.get()) e->Activate(followTarget);
    }
    void OnExit() override {
        if (HUDBuyFactoryButton* e = _lease.get()) e->OnExit();
    }

private:
    HudLease<HUDBuyFactoryButton> _lease;
};

class RewardBubbleHold : public IHUDRewardBubble {
public:
    explicit RewardBubbleHold(HUDRewardBubble* element) : _lease(element) {}
    void Activate(platform::Transform* holder) override {
        if (HUDRewardBubble* e = _lease.get()) e->Activate(holder);
    }
    void OnRefresh() override {
        if (HUDRewardBubble* e = _lease.get()) e->OnRefresh();
    }
    void UpdateBar(float fillAmount, bool isAuto) override {
        if (HUDRewardBubble* e = _lease.get()) e->UpdateBar(fillAmount, isAuto);
    }
    // The value is handed to the bubble as it is, unlike SlotHold's Flip, which takes no value and
    // mirrors the element itself.
    void Flip(float pachinkoFlipX) override {
        if (HUDRewardBubble* e = _lease.get()) e->Flip(pachinkoFlipX);
    }
    void OnExit() override {
        if (HUDRewardBubble* e = _lease.get()) e->OnExit();
    }

private:
    HudLease<HUDRewardBubble> _lease;
};

// One template serves both slot kinds; a T needs Toggle, OnRefresh, OnExit and a localScale that
// can be read and written.
template <class T>
class SlotHold : public IHUDSlot {
public:
    explicit SlotHold(T* element) : _lease(element) {}
    void Toggle(bool isOn) override {
        if (T* e = _lease.get()) e->Toggle(isOn);
    }
    void OnRefresh() override {
        if (T* e = _lease.get()) e->OnRefresh();
    }
    // Mirrors the slot by negating its x scale and keeps its size: 2 becomes -2, and a second call
    // makes it 2 again. The call is relative, so callers must not repeat it to make sure of a
    // direction.
    void Flip() override {
        T* e = _lease.get();
        if (e == nullptr) return;
        platform::Vector3 scale = e->localScale();
        scale.x = -scale.x;
        e->localScale(scale);
    }
    void OnExit() override {
        if (T* e = _lease.get()) e->OnExit();
    }

private:
    HudLease<T> _lease;
};

}  // namespace

std::shared_ptr<IHUDFactoryInfo> WorldHud::SpawnFactoryInfo(FactoryModel& model) {
    // The model goes in as a FactoryModel pointer, so the element must cast to that pointer type.
    // No ownership goes with it, and the model has to live as long as the element uses it.
    HUDFactoryInfo* element = HUD::Spawn<HUDFactoryInfo>(HUDFactoryInfo::TEMPLATE, std::any(&model));
    if (element == nullptr) return nullptr;
    return std::make_shared<FactoryInfoHold>(element);
}

std::shared_ptr<IHUDSlot> WorldHud::GenerateFactorySlot(platform::Transform* followTarget, const std::string& facKey,
                                                        int slotIndex, int slotType) {
    // Any number other than SLOT_MANAGER gives a staff slot, without an error.
    const auto type = slotType == SLOT_MANAGER ? HUDFactorySlot::SlotType::manager : HUDFactorySlot::SlotType::staff;
    HUDFactorySlot* element = HUDFactorySlot::Generate(followTarget, facKey, slotIndex, type);
    if (element == nullptr) return nullptr;
    return std::make_shared<SlotHold<HUDFactorySlot>>(element);
}

std::shared_ptr<IHUDSlot> WorldHud::GenerateManagerSlot(platform::Transform* followTarget, const std::string& facKey,
                                                        int slotIndex, FactoryModel& model) {
    // The model is passed by reference as a typed argument here, so no cast from std::any is
    // involved in this call.
    HUDManagerSlot* element = HUDManagerSlot::Generate(followTarget, facKey, slotIndex, model);
    if (element == nullptr) return nullptr;
    return std::make_shared<SlotHold<HUDManagerSlot>>(element);
}

// The effect ends with its clip; nobody holds it.
void WorldHud::SpawnFactoryEvLvUp(FactoryModel& model, platform::Transform* followTarget) {
    HUDFactoryEvLvUp* element = HUD::Spawn<HUDFactoryEvLvUp>(HUDFactoryEvLvUp::TEMPLATE, std::any(&model));
    // The effect may have ended already while it was being spawned; an inactive copy is not
    // activated, as it is no longer this caller's to place.
    if (element != nullptr && element->gameObject()->activeSelf()) element->Activate(followTarget);
}

std::shared_ptr<IHUDBuyFactoryButton> WorldHud::SpawnBuyFactoryButton(const std::string& facKey) {
    HUDBuyFactoryButton* element = HUD::Spawn<HUDBuyFactoryButton>(HUDBuyFactoryButton::TEMPLATE, std::any(facKey));
    // Null tells the caller that there is no button, so it must be tested before Activate.
    if (element == nullptr) return nullptr;
    return std::make_shared<BuyFactoryButtonHold>(element);
}

std::shared_ptr<IHUDRewardBubble> WorldHud::SpawnRewardBubble(const std::string& facKey) {
    // The key selects the bubble's facility at spawn; the hold has no call to change it later.
    HUDRewardBubble* element = HUD::Spawn<HUDRewardBubble>(HUDRewardBubble::TEMPLATE, std::any(facKey));
    if (element == nullptr) return nullptr;
    return std::make_shared<RewardBubbleHold>(element);
}

}  // namespace UI
