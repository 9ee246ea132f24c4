#pragma once

#include <cstdint>

#include "Tessary/Easing/EaseType.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "world/IDamagable.h"
#include "world/Unit.h"

class IJunkFloor;
class JunkModel;
class JunkView;

// A junk pile of the dismantle floor: it falls onto the junk holder, then taps and managers break it.
class Junk : public Unit, public IDamagable {
public:
    enum class State : int32_t { None = 0, DropStart = 1, Dropping = 2, HitReady = 3, Burst = 4 };

    static constexpr float DROP_HEIGHT = 18.0f;

    State state() const { return state_; }
    // Seconds of the fall; 0.3 unless the template sets it.
    void dropDuration(float seconds) { dropDuration_ = seconds; }

    JunkModel* Model() const;
    JunkView* View() const;
    JunkModel* GetModel() const { return Model(); }

    // The floor that spawned the junk: it shows the fall and the hit points and takes the scrap.
    IJunkFloor* dismantle() const { return dismantle_.get(); }
    void dismantle(IJunkFloor* floor);

    void OnEnter(std::unique_ptr<UnitModel> model) override;
    void Activate(const platform::Vector3& pos) override;
    void Drop(const platform::Vector3& landing);
    void Process() override;
    void OnExit() override;
    bool IsAlive() const override;

    bool IsHitReady() const override { return state_ == State::HitReady; }
    void OnDamaged(Unit* attacker, const Tessary::BigNum& damage, const platform::Vector3& hitPoint, DamageType type,
                   float value) override;
    virtual platform::Vector3 Move(Tessary::EaseType ease, const platform::Vector3& from, const platform::Vector3& to,
                                   float t, float time) const;

private:
    void Land();

    State state_ = State::None;
    platform::Vector3 startPos;
    platform::Vector3 landingPos;
    float dropTick = 0.0f;
    float dropDuration_ = 0.3f;

    platform::WeakRef<IJunkFloor> dismantle_;
};
