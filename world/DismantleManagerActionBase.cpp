#include "world/DismantleManagerActionBase.h"

#include <stdexcept>
#include <string>

#include "core/Rands.h"
#include "tables/Define.h"
#include "world/IDamagable.h"
#include "world/ManagerModel.h"
#include "world/ManagerView.h"

void DismantleManagerActionBase::OnEnterState(Manager::State state) {
    switch (state) {
        case Manager::State::Idle:
        case Manager::State::ActionTimeReady:
        case Manager::State::Action: return;
        case Manager::State::Attack:
        case Manager::State::Attack_Critical:
            if (Unit* t = target.get(); t != nullptr && view != nullptr) view->LookTarget(t->transform());
            return;
        default: throw std::out_of_range("state");
    }
}

void DismantleManagerActionBase::Attack(DamageType type, const Tessary::BigNum& damage) {
    Unit* t = target.get();
    auto* damagable = dynamic_cast<IDamagable*>(t);
    if (t == nullptr || damagable == nullptr || !t->IsAlive() || !damagable->IsHitReady()) return;
    damagable->OnDamaged(manager.get(), damage, t->position(), type, 0.0f);
}

float DismantleManagerActionBase::GetActionTerm() const {
    const float s = model != nullptr ? static_cast<float>(model->GetStat(STAT::M_AtkSpd)) : 0.0f;
    static const std::string RANGE_KEY = "MANAGER_ATTACKSPD_RANGE";  // made once: the key is too long for a short text
    const float r = Tables::Define::GetNumber(RANGE_KEY);
    return Rands::Range(s * (1.0f - r), s * (1.0f + r));
}

bool DismantleManagerActionBase::IsActionReady() {
    const auto* junk = dynamic_cast<const IDamagable*>(target.get());
    return junk != nullptr && junk->IsHitReady();
}

void DismantleManagerActionBase::DoAction() {
    Manager* owner = manager.get();
    if (owner == nullptr || model == nullptr) return;
    owner->Transition(model->IsCrit() ? Manager::State::Attack_Critical : Manager::State::Attack);
}
