#include "world/JunkView.h"

#include <stdexcept>

#include "core/Rands.h"
#include "flow/SoundManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Color.h"
#include "platform/render/ParticleSystem.h"
#include "tables/TableJunkData.h"
#include "world/SpineRenderer.h"
#include "world/IUnitHud.h"
#include "world/JunkModel.h"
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
    const float x = Rands::Range(minX, maxX);
    const float y = Rands::Range(minY, maxY);
    return platform::Vector3(at.x + x, at.y + y, at.z);
}

}  // namespace

JunkModel* JunkView::Model() const { return dynamic_cast<JunkModel*>(unitModel.get()); }

void JunkView::OnEnter(Unit* owner, UnitModel* model) {
    UnitSpineView::OnEnter(owner, model);
    if (render) render->SetFlipX(Rands::GetRandBool());
    const JunkModel* junk = Model();
    transform()->localScale(junk != nullptr ? junk->GetJunkSize() : platform::Vector3(1, 1, 1));
}

platform::Vector3 JunkView::DamagePoint() const {
    return damageHolder ? damageHolder->position() : position();
}

void JunkView::OnHit(bool isDie, const platform::Vector3& hitPoint, const Tessary::BigNum& damage, DamageType type) {
    switch (type) {
        case DamageType::Click:
            ShowDamage(damage, hitPoint, YELLOW);
            PlayFx(PoolFx::fx_hit, hitPoint);
            PlayGroup(SOUND_GROUP_TOUCH, hitPoint);
            break;
        case DamageType::Critical:
            ShowDamage(damage, DamagePoint(), YELLOW);
            PlayFx(PoolFx::fx_criticalHit, Offset(position(), -1.0f, 1.0f, -0.5f, 1.0f));
            PlayGroup(SOUND_GROUP_HIT, hitPoint);
            break;
        case DamageType::Normal:
            ShowDamage(damage, DamagePoint(), WHITE);
            PlayFx(PoolFx::fx_Attack, Offset(position(), -1.0f, 1.0f, -0.5f, 1.0f));
            PlayGroup(SOUND_GROUP_HIT, hitPoint);
            break;
        default:
            throw std::out_of_range("type");
    }
    const JunkModel* junk = Model();
    if (const auto* row = junk != nullptr ? junk->tblData() : nullptr; row != nullptr && !row->fxHit().empty()) {
        PlayFx(row->fxHit(), Offset(position(), -1.0f, 1.0f, -1.0f, 1.0f));
    }
    if (isDie) {
        const platform::Vector3 at = position();
        PlayFx(PoolFx::fx_Explosion, platform::Vector3(at.x, at.y + 0.5f, at.z));
        return;
    }
    PlayAnim(AnimKind::hit, false);
    if (render && junk != nullptr) {
        const std::string skin = junk->GetCurSkinName(false);
        if (!skin.empty()) render->SetSkin(skin, true);
    }
}

void JunkView::OnDropLand() {
    if (fxSmokeOnDropLand) fxSmokeOnDropLand->Play();
}
