#pragma once

#include "world/ManagerActionBase.h"

// A manager of the dismantle factory: strikes the junk, now and then critically, at a term that varies each cycle.
class DismantleManagerActionBase : public ManagerActionBase {
public:
    using ManagerActionBase::ManagerActionBase;

    void OnEnterState(ManagerState state) override;
    // A strike on a target that died or is still falling is lost.
    void Attack(DamageType type, const Tessary::BigNum& damage) override;
    // Uniform in M_AtkSpd × (1 ± "MANAGER_ATTACKSPD_RANGE").
    float GetActionTerm() const override;
    // Ready once the target its manager handed over (the junk of the manager's floor) has landed.
    bool IsActionReady() override;
    // An attack, critical on a draw below M_Crit.
    std::optional<ManagerState> DoAction() override;
};
