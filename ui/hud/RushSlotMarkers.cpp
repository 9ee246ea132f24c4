/*
 * Gets a seat marker from HUDRushManagerSlot and hands it out as an IHUDSlot. MarkerHold asks its
 * lease for the marker at each call, so calls after the marker's exit do nothing.
 */
#include "ui/hud/RushSlotMarkers.h"

#include "ui/hud/HUDRushManagerSlot.h"
#include "ui/hud/HudLease.h"
#include "world/IHUDSlot.h"

namespace UI {

namespace {

// A seat marker held until its exit; a marker the pool already took back is left alone.
class MarkerHold : public IHUDSlot {
public:
    // Flip is not overridden here, so a call to it runs IHUDSlot's own version.
    explicit MarkerHold(HUDRushManagerSlot* element) : _lease(element) {}
    void Toggle(bool isOn) override {
        if (HUDRushManagerSlot* e = _lease.get()) e->Toggle(isOn);
    }
    void OnRefresh() override {
        if (HUDRushManagerSlot* e = _lease.get()) e->OnRefresh();
    }
    void OnExit() override {
        if (HUDRushManagerSlot* e = _lease.get()) e->OnExit();
    }

private:
    HudLease<HUDRushManagerSlot> _lease;
};

}  // namespace

std::shared_ptr<IHUDSlot> RushSlotMarkers::Generate(platform::Transform* followTarget, const std::string& rushKey,
                                                    int slotIndex, UnitModel* rushModel,
                                                    const platform::Transform* lookAt) {
    HUDRushManagerSlot* element = HUDRushManagerSlot::Generate(followTarget, rushKey, slotIndex, rushModel);
    // No marker means no hold, so callers must test for null before the first call.
    if (element == nullptr) return nullptr;
    if (lookAt != nullptr) element->SetFlipBtnImage(lookAt);
    return std::make_shared<MarkerHold>(element);
}

}  // namespace UI
