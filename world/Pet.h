#pragma once

#include <cstdint>

#include "world/Unit.h"

class PetModel;
class PetView;

// A manager's pet: decoration with its own idle and action cycle, turning with its manager and leaving with it.
class Pet : public Unit {
public:
    enum class State : int32_t { None = 0, Idle = 1, ActionTimeReady = 2, Action = 3 };

    PetModel* Model() const;
    PetView* View() const;

    void OnEnter(std::unique_ptr<UnitModel> model) override;
    void OnExit() override { Unit::OnExit(); }
    void Process() override { Unit::Process(); }
    void OnEvent(Tessary::EventMessage* msg) override;
    void Transition(State state);
    void TryAction();
};
