#pragma once

#include <string>

#include "ui/hud/FloatingDamage.h"

namespace UI {

// A damage number over a junk pile in world space, jumping a little way off the hit point.
class HUDDamage : public FloatingDamage {
public:
    static constexpr const char* TEMPLATE = "HUDDamage";

    // A copy from the HUD pool under the world holder's world HUD parent (the HUD holder when there is none).
    static HUDDamage* Spawn(const platform::Vector3& pos, const std::string& dmgTxt, const platform::Color& col);

    void OnGenerate() override { MakeMotions({2.0f, 1.0f, 2.0f, 1.0f, 2.0f}, false); }

protected:
    void OnDestroy() override;
};

}  // namespace UI
