#pragma once

#include <string>

#include "ui/hud/FloatingDamage.h"

namespace UI {

// A hit's damage in the dismantle mini-game: jumps further off the hit point than the world's and grows as it
// goes.
class MiniHUDDamage : public FloatingDamage {
public:
    static constexpr const char* TEMPLATE = "MiniHUDDamage";

    // A copy from the HUD pool under the HUD holder (the scene's top level in a scene without a lobby root).
    static MiniHUDDamage* Generate(const platform::Vector3& pos, const std::string& dmgTxt, const platform::Color& col) {
        return SpawnUnder<MiniHUDDamage>(TEMPLATE, HudHolder(), pos, dmgTxt, col);
    }

    void OnGenerate() override { MakeMotions({4.0f, 2.0f, 3.0f, 2.0f, 4.0f}, true); }

protected:
    void OnDestroy() override {
        KillMotions(false);
        FloatingDamage::OnDestroy();
    }
};

}  // namespace UI
