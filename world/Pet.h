#pragma once

#include "world/PetState.h"
#include "world/Unit.h"

class PetModel;
class PetView;

// A manager's pet: decoration with its own idle and action cycle, turning with its manager and leaving with it.
// It acts on what its model's cycle reports and tells its view the state it enters.
class Pet : public Unit {
public:
    using State = PetState;

    PetModel* Model() const;
    PetView* View() const;

    void OnEnter(std::unique_ptr<UnitModel> model) override;
    void OnExit() override { Unit::OnExit(); }
    // The unit's step (model, then view), with what the model's cycle reported acted on between the two.
    void Process() override;
    void OnEvent(Tessary::EventMessage* msg) override;
    void Transition(State state);
    void TryAction();
};
