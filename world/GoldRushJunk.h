#pragma once

#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Event/ReusedParam.h"
#include "platform/engine/WeakRef.h"
#include "world/GoldRushJunkModel.h"
#include "world/GoldRushJunkView.h"
#include "world/IGoldRushDamagable.h"
#include "world/Unit.h"

// The gold rush's target: one junk of one level at the building's junk position. It is driven only by the hits it
// receives and is not in the unit registry.
class GoldRushJunk : public Unit, public IGoldRushDamagable {
public:
    GoldRushJunkModel& Model() { return model_; }
    const GoldRushJunkModel& Model() const { return model_; }
    // Found among the object's children on the first entry.
    GoldRushJunkView* View() const { return view_.get(); }

    // The junk of that level with full hit points (the building reads them from the gold-rush rules). Its model
    // is renewed in place, not made again.
    void OnEnter(const std::string& key, const std::string& spineKey, int junkIdx, const Tessary::BigNum& hp);
    using Unit::OnEnter;
    // Back to the actor pool with both counters reset.
    void OnExit() override;
    // Whether the junk stands in the world: false once it has gone back to its pool.
    bool InWorld() const { return inWorld_; }

    // True exactly while the battle runs.
    bool IsHitReady() const override;
    void OnDamaged(Unit* attacker, const Tessary::BigNum& damage, const platform::Vector3& hitPoint, DamageType type,
                   float value) override;

private:
    void SendHp() const;

    GoldRushJunkModel model_;
    platform::WeakRef<GoldRushJunkView> view_;
    bool inWorld_ = false;
    mutable Tessary::ReusedParam<Tessary::BigNum, Tessary::BigNum, int> hpParam_;  // sent on every hit
    // The drops' messages, filled again in place like the hit points'.
    Tessary::ReusedParam<std::vector<std::string>> scrapParam_;
    Tessary::ReusedParam<int> hammerParam_;
    Tessary::ReusedParam<std::vector<std::string>, int> destroyParam_;
};
