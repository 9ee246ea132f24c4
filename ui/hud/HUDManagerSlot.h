#pragma once

#include <any>
#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/hud/HUD.h"

namespace platform {
class GameObject;
}
class FactoryModel;
class FocusObject;

namespace UI {

class Toggler;

// A manager seat of a factory floor: a tap opens the floor's manager selection; an arrow points at an empty seat
// the player has a manager for.
class HUDManagerSlot : public HUD {
public:
    static constexpr const char* TEMPLATE = "HUDManagerSlot";
    struct Param {
        std::string facKey;
        int slotIndex = 0;
        FactoryModel* facModel = nullptr;
    };

    HUDManagerSlot() : HUD(false) { hudKind(Kind::ManagerSlot); }

    static HUDManagerSlot* Generate(platform::Transform* followTarget, const std::string& facKey, int slotIndex,
                                    FactoryModel& facModel);

    // param: a Param. Anything else is logged and the seat stays hidden.
    void OnEnter(const std::any& param) override;
    void OnRefresh() override;
    void OnBtnClick();
    void OnEvent(Tessary::EventMessage* msg) override;
    void Toggle(bool isOn) override;
    void OnExit() override;

    platform::WeakRef<platform::GameObject> holder;
    Param _param;
    platform::WeakRef<FocusObject> focusObj;
    platform::WeakRef<Toggler> toggleTouchArrow;
};

}  // namespace UI
