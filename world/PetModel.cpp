/*
 * Runs the tick that paces a pet's actions: Process fills it in Idle and asks the pet to move on,
 * while OnEnterState rewinds it and records the state.
 */
#include "world/PetModel.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Time.h"
#include "tables/Define.h"
#include "world/Manager.h"

PetModel::PetModel(platform::WeakRef<Unit> owner, std::string petKey, std::string world, std::string spine, Manager* manager)
    : UnitSpineModel(owner, std::move(petKey), std::move(world), std::move(spine)), man(manager) {}

Pet* PetModel::pet() const { return dynamic_cast<Pet*>(unit().get()); }

float PetModel::actionTerm() { return Tables::Define::GetNumber("MANAGER_ACTION_TERM"); }

void PetModel::Process() {
    switch (state) {
        case Pet::State::Idle: {
            const float term = actionTerm();
            // With a term of 5, a tick of 4.9 and a frame of 0.2 stop at 5, and the pet gets ready
            // in this same frame.
            actionTick = std::min(actionTick + platform::Time::deltaTime(), term);
            if (actionTick >= term) {
                if (Pet* owner = pet()) owner->Transition(Pet::State::ActionTimeReady);
            }
            return;
        }
        case Pet::State::ActionTimeReady:
            // A pet is always ready.
            if (Pet* owner = pet()) owner->TryAction();
            return;
        // Nothing is timed here, as the end of the animation leads out of this state.
        case Pet::State::Action: return;
        default: throw std::out_of_range("state");
    }
}

void PetModel::OnEnterState(Pet::State next) {
    switch (next) {
        case Pet::State::Idle: actionTick = 0.0f; break;
        case Pet::State::ActionTimeReady:
        case Pet::State::Action: break;
        default: throw std::out_of_range("state");
    }
    // Recorded after the switch, so a value that throws, None among them, leaves the old state in
    // place.
    state = next;
}
