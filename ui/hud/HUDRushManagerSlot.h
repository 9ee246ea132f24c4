#pragma once

#include <any>
#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/hud/HUD.h"

namespace platform {
class GameObject;
}
class UnitModel;

namespace UI {

class Toggler;
class UIButtonPayment;

// A manager seat of the gold rush: an owned seat opens the rush manager selection, the two package seats offer
// the rush-manager package, any other seat is bought with gems.
class HUDRushManagerSlot : public HUD {
public:
    static constexpr const char* TEMPLATE = "HUDRushManagerSlot";
    static constexpr const char* productKey = "Shop_Main_Package_RushManager";
    struct Param {
        std::string rushKey;
        int slotIndex = 0;
        UnitModel* rushModel = nullptr;
    };

    HUDRushManagerSlot() : HUD(false) { hudKind(Kind::RushManagerSlot); }

    // Spawns, follows the target and refreshes at once.
    static HUDRushManagerSlot* Generate(platform::Transform* followTarget, const std::string& rushKey, int slotIndex,
                                        UnitModel* rushModel);

    // param: a Param. Anything else is logged and the seat stays hidden.
    void OnEnter(const std::any& param) override;
    void OnRefresh() override { SetPaymentBtn(); }
    void SetPaymentBtn();
    void OnClickBtn();
    void OnBtnPayment();
    void OnPurchase();
    // Mirrors the seat when it stands right of the target, so its button faces the middle.
    void SetFlipBtnImage(const platform::Transform* target);
    bool ActivePaymentBtn() const;
    bool IsPackageSlot() const;
    void OnEvent(Tessary::EventMessage* msg) override;
    void Toggle(bool isOn) override;
    void OnExit() override;

    platform::WeakRef<platform::GameObject> holder;
    Param _param;
    platform::WeakRef<platform::Transform> slotHolder;
    platform::WeakRef<UIButtonPayment> paymentBtn;
    platform::WeakRef<Toggler> palymentBtntoggler;
    platform::WeakRef<Toggler> imgSlotToggler;

private:
    bool IsOwned() const;
    bool _entered = false;
};

}  // namespace UI
