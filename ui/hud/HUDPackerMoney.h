#pragma once

#include <any>
#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/hud/HUD.h"

namespace platform {
class Image;
}
class UIBigsetText;

namespace UI {

// The sale floor's packer wallet over the packer, with its currency's icon.
class HUDPackerMoney : public HUD {
public:
    static constexpr const char* TEMPLATE = "HUDPackerMoney";

    HUDPackerMoney() : HUD(false) { hudKind(Kind::PackerMoney); }

    // param: the sale factory key (std::string). Anything else is logged and the counter stays hidden.
    void OnEnter(const std::any& param) override;
    void OnRefresh() override;
    void OnEvent(Tessary::EventMessage* msg) override;
    void OnExit() override;

    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<UIBigsetText> txtValue;
    std::string _facKey;
};

}  // namespace UI
