/*
 * Shows a junk and its hits from what its JunkModel holds. OnEnter sets a random facing and the
 * row's scale; OnHit plays the shared effects, then the hit animation and the damage skin.
 */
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
#include "world/JunkHitEffects.h"
#include "world/JunkModel.h"
#include "world/ParticleFx.h"
#include "world/PoolFx.h"
#include "world/UnitNeighbours.h"

JunkModel* JunkView::Model() const { return dynamic_cast<JunkModel*>(unitModel()); }

void JunkView::OnEnter(UnitModel* model) {
    UnitSpineView::OnEnter(model);
    if (render()) render()->SetFlipX(Rands::GetRandBool());
    const JunkModel* junk = Model();
    transform()->localScale(junk != nullptr ? junk->GetJunkSize() : platform::Vector3(1, 1, 1));
}

platform::Vector3 JunkView::DamagePoint() const {
    return damageHolder ? damageHolder->position() : position();
}

void JunkView::OnHit(bool isDie, const platform::Vector3& hitPoint, const Tessary::BigNum& damage, DamageType type) {
    const JunkModel* junk = Model();
    const auto* row = junk != nullptr ? junk->tblData() : nullptr;
    JunkHitEffects::Play(isDie, type, damage, hitPoint, DamagePoint(), position(),
                         row != nullptr ? row->fxHit() : std::string());
    // A junk that dies gets the effects above but no hit animation or new skin.
    if (isDie) return;
    PlayAnim(AnimKind::hit, false);
    if (render() && junk != nullptr) {
        // The skin follows the hit points as they stand now, so the model must take the hit before
        // the view is told.
        const std::string skin = junk->GetCurSkinName(false);
        if (!skin.empty()) render()->SetSkin(skin, true);
    }
}

void JunkView::OnDropLand() {
    if (fxSmokeOnDropLand) fxSmokeOnDropLand->Play();
}
