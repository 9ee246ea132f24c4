/*
 * Chooses the parent for a new damage number, the world HUD before the HUD holder, and kills the
 * number's motions before the base class's own teardown runs.
 */
#include "ui/hud/HUDDamage.h"

#include "flow/WorldHolder.h"
#include "platform/engine/Transform.h"

namespace UI {

HUDDamage* HUDDamage::Spawn(const platform::Vector3& pos, const std::string& dmgTxt, const platform::Color& col) {
    const WorldHolder* world = WorldHolder::In();
    platform::Transform* parent = world != nullptr && world->worldHud ? world->worldHud.get() : HudHolder();
    return SpawnUnder<HUDDamage>(TEMPLATE, parent, pos, dmgTxt, col);
}

void HUDDamage::OnDestroy() {
    KillMotions(true);
    FloatingDamage::OnDestroy();
}

}  // namespace UI
