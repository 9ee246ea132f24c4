/*
 * Drives a pet's cycle between its model and its view. Process acts on what ProcessCycle reports,
 * and Transition hands a new state to the model and then to the view. The end of the action
 * animation brings the pet back to Idle, and OnEvent handles its removal and turning.
 */
#include "world/Pet.h"

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "world/Manager.h"
#include "world/PetModel.h"
#include "world/PetView.h"

PetModel* Pet::Model() const { return dynamic_cast<PetModel*>(unitModel()); }
PetView* Pet::View() const { return dynamic_cast<PetView*>(unitView()); }

void Pet::OnEnter(std::unique_ptr<UnitModel> model) {
    Unit::OnEnter(std::move(model));
    if (PetView* view = View()) {
        // The animation may end after the pet is gone, so the callback holds a weak reference and
        // checks it.
        view->onActionAnimComplete([self = platform::WeakRef<Pet>(this)] {
            if (Pet* pet = self.get()) pet->Transition(State::Idle);
        });
    }
    if (PetModel* m = Model()) {
        m->OnStart();
        // A new model starts in None, so this enters Idle and with it starts the view's idle
        // animation.
        if (m->state() != State::Idle) Transition(State::Idle);
    }
}

void Pet::Process() {
    if (PetModel* model = Model()) {
        switch (model->ProcessCycle()) {
            case PetModel::Due::ActionTimeReady: Transition(State::ActionTimeReady); break;
            case PetModel::Due::TryAction: TryAction(); break;
            case PetModel::Due::Nothing: break;
        }
    }
    if (UnitView* view = unitView()) view->Process();
}

void Pet::Transition(State state) {
    PetModel* model = Model();
    // Entering the current state again is ignored; it would rewind the tick and restart the
    // animation.
    if (model == nullptr || model->state() == state) return;
    model->OnEnterState(state);
    if (PetView* view = View()) view->OnEnterState(state);
}

void Pet::TryAction() {
    if (const PetModel* model = Model(); model != nullptr && model->state() != State::Action) Transition(State::Action);
}

// Only the pet of the message's manager and key answers.
void Pet::OnEvent(Tessary::EventMessage* msg) {
    const PetModel* model = Model();
    if (msg == nullptr || model == nullptr) return;
    if (msg->Msg == EventName::World::RemovePet) {
        std::string petKey;
        Manager* manager = nullptr;
        if (Tessary::TryCast(msg->InParams, petKey, manager) && manager == model->manager() && petKey == key()) OnExit();
    } else if (msg->Msg == EventName::World::SetPetFlip) {
        std::string petKey;
        bool isRight = false;
        Manager* manager = nullptr;
        // The parameters are the key, the direction and the manager, in this order; RemovePet
        // carries no direction. If the cast fails, the message is ignored.
        if (Tessary::TryCast(msg->InParams, petKey, isRight, manager) && manager == model->manager() && petKey == key()) {
            if (PetView* view = View()) view->SetFlip(isRight);
        }
    }
}
