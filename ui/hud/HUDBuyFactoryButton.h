#pragma once

#include <any>
#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/hud/HUD.h"
#include "world/IHUDBuyFactoryButton.h"

namespace platform {
class Image;
}
class FocusObject;

namespace UI {

class UIBuyFactoryButton;
class UINoti;

// The button over the next floor to buy: the buy-factory widget with the floor's type icon, and a dot while the
// wallet can pay.
class HUDBuyFactoryButton : public HUD, public IHUDBuyFactoryButton {
public:
    static constexpr const char* TEMPLATE = "HUDBuyFactoryButton";

    HUDBuyFactoryButton() : HUD(false) { hudKind(Kind::BuyFactoryButton); }

    // param: the key of the floor to buy (std::string). Anything else is logged and the button stays hidden.
    void OnEnter(const std::any& param) override;
    using HUD::Activate;
    void Activate(platform::Transform* followTarget) override { HUD::Activate(followTarget); }
    void OnRefresh() override;
    void OnEvent(Tessary::EventMessage* msg) override;
    void OnExit() override;

    platform::WeakRef<UIBuyFactoryButton> buyFacButton;
    platform::WeakRef<FocusObject> focusObj;
    platform::WeakRef<platform::Image> imgTypeIcon;
    platform::WeakRef<UINoti> noti;
    std::string _facKey;
};

}  // namespace UI
