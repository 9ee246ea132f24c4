#pragma once

#include "world/Pet.h"
#include "world/UnitSpineView.h"

class PetModel;

// A pet on screen. Pets stand still under their manager, so they are not depth-sorted every frame.
class PetView : public UnitSpineView {
public:
    Pet* pet() const;
    PetModel* Model() const;

    void OnEnter(Unit* unit, UnitModel* model) override { UnitSpineView::OnEnter(unit, model); }
    void OnExit() override { UnitSpineView::OnExit(); }
    void Process() override {}
    void OnEnterState(Pet::State state);
    void SetFlip(bool isFlip);
};
