#pragma once

#include "ui/hud/HUD.h"
#include "world/IHUDTouchArrow.h"

namespace UI {

// The arrow that asks for a tap; it only hangs over its holder.
class HUDTouchArrow : public HUD, public IHUDTouchArrow {
public:
    static constexpr const char* TEMPLATE = "HUDTouchArrow";

    HUDTouchArrow() : HUD(false) { hudKind(Kind::TouchArrow); }

    using HUD::Activate;
    void Activate(platform::Transform* holder) override { HUD::Activate(holder); }
    void OnExit() override { HUD::OnExit(); }
};

}  // namespace UI
