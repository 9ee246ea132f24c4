/*
 * Turns one hit on a junk into a damage number, a particle effect and a sound chosen by damage
 * type, then adds an optional named effect and, on death, an explosion. Play keeps no state
 * between hits. Its helpers skip their step when the HUD, the sound manager or the pooled effect
 * is absent, so the remaining parts of the hit still play.
 */
#include "world/JunkHitEffects.h"

#include <stdexcept>

#include "core/Rands.h"
#include "flow/SoundManager.h"
#include "platform/render/Color.h"
#include "world/IUnitHud.h"
#include "world/ParticleFx.h"
#include "world/PoolFx.h"
#include "world/UnitNeighbours.h"

namespace {

const platform::Color YELLOW(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f);
const platform::Color WHITE(1.0f, 1.0f, 1.0f, 1.0f);

// A missing template is logged by the effect pool; the hit goes on without it.
void PlayFx(const std::string& name, const platform::Vector3& pos) {
    if (ParticleFx* fx = PoolFx::Spawn(name, nullptr)) fx->OnEnter(pos, 0.0f);
}

void PlayGroup(const char* group, const platform::Vector3& pos) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfxInGroup(group, pos);
}

void ShowDamage(const Tessary::BigNum& damage, const platform::Vector3& pos, const platform::Color& color) {
    if (IUnitHud* hud = UnitNeighbours::hud()) hud->SpawnDamage(damage.ToString(0, true), pos, color);
}

platform::Vector3 Offset(const platform::Vector3& at, float minX, float maxX, float minY, float maxY) {
    // Two statements fix the draw order as x, then y; as arguments of one call, C++ would leave
    // that order open.
    const float x = Rands::Range(minX, maxX);
    const float y = Rands::Range(minY, maxY);
    return platform::Vector3(at.x + x, at.y + y, at.z);
}

}  // namespace

void JunkHitEffects::Play(bool isDie, DamageType type, const Tessary::BigNum& damage, const platform::Vector3& hitPoint,
                          const platform::Vector3& damageAt, const platform::Vector3& junkAt, const std::string& rowFx) {
    switch (type) {
        case DamageType::Click:
            ShowDamage(damage, hitPoint, YELLOW);
            PlayFx(PoolFx::fx_hit, hitPoint);
            PlayGroup(SOUND_GROUP_TOUCH, hitPoint);
            break;
        case DamageType::Critical:
            ShowDamage(damage, damageAt, YELLOW);
            // With the junk at x 2, y 5 the effect lands between x 1 and 3 and between y 4.5 and
            // 6, so repeated hits spread out.
            PlayFx(PoolFx::fx_criticalHit, Offset(junkAt, -1.0f, 1.0f, -0.5f, 1.0f));
            PlayGroup(SOUND_GROUP_HIT, hitPoint);
            break;
        case DamageType::Normal:
            ShowDamage(damage, damageAt, WHITE);
            PlayFx(PoolFx::fx_Attack, Offset(junkAt, -1.0f, 1.0f, -0.5f, 1.0f));
            PlayGroup(SOUND_GROUP_HIT, hitPoint);
            break;
        default:
            throw std::out_of_range("type");
    }
    // An empty name means no extra effect.
    if (!rowFx.empty()) PlayFx(rowFx, Offset(junkAt, -1.0f, 1.0f, -1.0f, 1.0f));
    if (isDie) PlayFx(PoolFx::fx_Explosion, platform::Vector3(junkAt.x, junkAt.y + 0.5f, junkAt.z));
}
