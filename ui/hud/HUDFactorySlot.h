#pragma once

#include <any>
#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/WeakRef.h"
#include "ui/hud/HUD.h"

namespace platform {
class GameObject;
class Image;
class Sprite;
}  // namespace platform
class FocusObject;

namespace UI {

// The plus button over a factory that buys one more worker slot (or manager slot) for its floor's wallet.
class HUDFactorySlot : public HUD {
public:
    static constexpr const char* TEMPLATE = "HUDFactorySlot";
    enum class SlotType { staff = 0, manager = 1 };
    struct Param {
        SlotType type = SlotType::staff;
        std::string facKey;
        int slotIndex = 0;
    };

    HUDFactorySlot() : HUD(false) { hudKind(Kind::FactorySlot); }

    static HUDFactorySlot* Generate(platform::Transform* followTarget, const std::string& facKey, int slotIndex,
                                    SlotType type);

    // param: a Param. Anything else is logged and the slot stays hidden.
    void OnEnter(const std::any& param) override;
    // std::out_of_range for a type other than staff or manager.
    Tessary::BigNum GetCost() const;
    bool HasEnoughAsset() const;
    void OnRefresh() override;
    void OnBtnClick();
    // Whether the purchase went through; short, it toasts or, in the main world, offers quick-buy.
    bool OnBuyYes();
    void OnBuyCancel() {}
    // The wallet is asked again: the quick-buy answer may come after it changed.
    void OnPurchaseSlot();
    void OnEvent(Tessary::EventMessage* msg) override;
    void Toggle(bool isOn) override;

    Param _param;
    const platform::Sprite* spOff = nullptr;
    const platform::Sprite* spOn = nullptr;
    platform::WeakRef<platform::Image> imgPlus;
    platform::WeakRef<platform::GameObject> holder;
    platform::WeakRef<FocusObject> focusObj;

private:
    bool _entered = false;
};

}  // namespace UI
