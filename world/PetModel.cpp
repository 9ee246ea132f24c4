#include "world/PetModel.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Time.h"
#include "tables/Define.h"
#include "world/Manager.h"

PetModel::PetModel(platform::WeakRef<Unit> owner, std::string petKey, std::string world, std::string spine, Manager* manager)
    : UnitSpineModel(owner, std::move(petKey), std::move(world), std::move(spine)), man_(manager) {}

float PetModel::actionTerm() { return Tables::Define::GetNumber("MANAGER_ACTION_TERM"); }

PetModel::Due PetModel::ProcessCycle() {
    switch (state_) {
        case PetState::Idle: {
            const float term = actionTerm();
            actionTick_ = std::min(actionTick_ + platform::Time::deltaTime(), term);
            return actionTick_ >= term ? Due::ActionTimeReady : Due::Nothing;
        }
        case PetState::ActionTimeReady: return Due::TryAction;
        case PetState::Action: return Due::Nothing;
        default: throw std::out_of_range("state");
    }
}

void PetModel::OnEnterState(PetState next) {
    switch (next) {
        case PetState::Idle: actionTick_ = 0.0f; break;
        case PetState::ActionTimeReady:
        case PetState::Action: break;
        default: throw std::out_of_range("state");
    }
    state_ = next;
}
