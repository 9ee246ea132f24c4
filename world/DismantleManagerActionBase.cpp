/*
 * Chooses and lands a manager's strikes. DoAction picks a plain or critical attack, entering that
 * state turns the view to the target, and Attack deals the damage, checking the target again
 * because it may have died since.
 */
#include "world/DismantleManagerActionBase.h"

#include <stdexcept>
#include <string>

#include "core/Rands.h"
#include "tables/Define.h"
#include "world/IDamagable.h"
#include "world/ManagerModel.h"
#include "world/ManagerView.h"
#include "world/Unit.h"

void DismantleManagerActionBase::OnEnterState(ManagerState state) {
    switch (state) {
        case ManagerState::Idle:
        case ManagerState::ActionTimeReady:
        case ManagerState::Action: return;
        case ManagerState::Attack:
        case ManagerState::Attack_Critical:
            if (Unit* t = target(); t != nullptr && view() != nullptr) view()->LookTarget(t->transform());
            return;
        default: throw std::out_of_range("state");
    }
}

void DismantleManagerActionBase::Attack(DamageType type, const Tessary::BigNum& damage) {
    Unit* t = target();
    auto* damagable = dynamic_cast<IDamagable*>(t);
    if (t == nullptr || damagable == nullptr || !t->IsAlive() || !damagable->IsHitReady()) return;
    damagable->OnDamaged(owner(), damage, t->position(), type, 0.0f);
}

float DismantleManagerActionBase::GetActionTerm() const {
    const ManagerModel* stats = model();
    const float s = stats != nullptr ? static_cast<float>(stats->GetStat(STAT::M_AtkSpd)) : 0.0f;
    static const std::string RANGE_KEY = "MANAGER_ATTACKSPD_RANGE";  // made once: the key is too long for a short text
    const float r = Tables::Define::GetNumber(RANGE_KEY);
    // With a stat of 2 and a range of 0.1 the term falls between 1.8 and 2.2; without a model the
    // stat is 0 and so is the term.
    return Rands::Range(s * (1.0f - r), s * (1.0f + r));
}

bool DismantleManagerActionBase::IsActionReady() {
    const auto* junk = dynamic_cast<const IDamagable*>(target());
    // Being alive is not asked here; Attack checks that before it deals damage.
    return junk != nullptr && junk->IsHitReady();
}

std::optional<ManagerState> DismantleManagerActionBase::DoAction() {
    const ManagerModel* stats = model();
    // Without stats no state is chosen.
    if (stats == nullptr) return std::nullopt;
    return stats->IsCrit() ? ManagerState::Attack_Critical : ManagerState::Attack;
}
