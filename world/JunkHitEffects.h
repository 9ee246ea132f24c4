#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Vector3.h"
#include "world/DamageType.h"

// What a hit on a junk shows and sounds, the same for the world's junk and the gold rush's: the damage number
// (yellow for taps and criticals, white for a strike), the hit effect of the kind, the touch or hit sound group,
// then the row's own hit effect and, when the hit destroys it, the explosion. std::out_of_range ("type") for a
// kind outside the damage types.
class JunkHitEffects {
public:
    static constexpr const char* SOUND_GROUP_TOUCH = "JunkTouch";
    static constexpr const char* SOUND_GROUP_HIT = "JunkHit";

    // `damageAt`: where a critical or a strike writes its number; `junkAt`: where the junk stands; `rowFx`: the
    // junk row's own hit effect, or empty.
    static void Play(bool isDie, DamageType type, const Tessary::BigNum& damage, const platform::Vector3& hitPoint,
                     const platform::Vector3& damageAt, const platform::Vector3& junkAt, const std::string& rowFx);
};
