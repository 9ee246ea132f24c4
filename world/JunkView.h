#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "world/DamageType.h"
#include "world/JunkHitEffects.h"
#include "world/UnitSpineView.h"

namespace platform {
class ParticleSystem;
class Transform;
}  // namespace platform
class JunkModel;

// The junk on screen: its damage skins, hit effects, numbers and sounds.
class JunkView : public UnitSpineView {
public:
    static constexpr const char* SOUND_GROUP_TOUCH = JunkHitEffects::SOUND_GROUP_TOUCH;
    static constexpr const char* SOUND_GROUP_HIT = JunkHitEffects::SOUND_GROUP_HIT;

    platform::WeakRef<platform::ParticleSystem> fxSmokeOnDropLand;  // set on the template
    platform::WeakRef<platform::Transform> damageHolder;            // set on the template

    JunkModel* Model() const;
    void OnEnter(UnitModel* model) override;
    void OnExit() override { UnitSpineView::OnExit(); }
    void Process() override { ZSort(); }
    void OnHit(bool isDie, const platform::Vector3& hitPoint, const Tessary::BigNum& damage, DamageType type);
    void OnDropLand();

private:
    platform::Vector3 DamagePoint() const;
};
