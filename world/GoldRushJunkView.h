#pragma once

#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "world/Actor.h"
#include "world/DamageType.h"
#include "world/JunkHitEffects.h"

namespace platform {
class SkeletonData;
class SortingGroup;
class Transform;
}  // namespace platform
class GoldRushJunkModel;
class SpineRenderer;

// The gold junk on screen: its skeleton, its damage skins, and the numbers, effects and sounds of each hit.
class GoldRushJunkView : public Actor {
public:
    static constexpr const char* SOUND_GROUP_TOUCH = JunkHitEffects::SOUND_GROUP_TOUCH;
    static constexpr const char* SOUND_GROUP_HIT = JunkHitEffects::SOUND_GROUP_HIT;

    GoldRushJunkView() : Actor(true) {}

    // The template's parts, set once as it builds the junk.
    void render(platform::WeakRef<SpineRenderer> value) { _render = std::move(value); }
    void sorting(platform::WeakRef<platform::SortingGroup> value) { _sorting = std::move(value); }
    void damageHolder(platform::WeakRef<platform::Transform> value) { _damageHolder = std::move(value); }
    void bottom(platform::WeakRef<platform::Transform> value) { _bottom = std::move(value); }

    SpineRenderer* render() const { return _render.get(); }
    platform::SortingGroup* sorting() const { return _sorting.get(); }
    platform::Transform* damageHolder() const { return _damageHolder.get(); }
    platform::Transform* bottom() const { return _bottom.get(); }

    // The model lives as long as its owner, the junk.
    void OnEnter(const GoldRushJunkModel& model, const platform::Lifetime& owner);
    void OnExit() {}
    void OnHit(bool isDie, const platform::Vector3& hitPoint, const Tessary::BigNum& damage, DamageType type);
    // The skin for the junk's hit points now; nothing without skins.
    void SetSkin();

    // Lower objects in front: the screen height minus 15 × the bottom's world y, truncated.
    static int SortingOrderAt(float y);

protected:
    void Update() override;

private:
    const std::vector<std::string>& SkinNames() const;
    const platform::SkeletonData* LoadSkeleton() const;

    platform::WeakRef<SpineRenderer> _render;
    platform::WeakRef<platform::SortingGroup> _sorting;
    platform::WeakRef<platform::Transform> _damageHolder;
    platform::WeakRef<platform::Transform> _bottom;
    platform::WeakRef<const GoldRushJunkModel> _junkModel;  // the junk's own model, while the junk lives
    mutable std::string skeletonPath_;  // the skeleton's path, written again in place for each junk
};
