#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Vector3.h"
#include "world/DamageType.h"

class Unit;

// What the gold rush's taps and rush managers hit.
class IGoldRushDamagable {
public:
    virtual ~IGoldRushDamagable() = default;
    virtual bool IsHitReady() const = 0;
    virtual void OnDamaged(Unit* attacker, const Tessary::BigNum& damage, const platform::Vector3& hitPoint,
                           DamageType type, float value) = 0;
};
