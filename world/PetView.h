#pragma once

#include <functional>

#include "world/Pet.h"
#include "world/UnitSpineView.h"

class PetModel;

// A pet on screen. Pets stand still under their manager, so they are not depth-sorted every frame.
class PetView : public UnitSpineView {
public:
    PetModel* Model() const;
    // What the end of the action animation does; the pet sets it.
    std::function<void()> onActionAnimComplete;

    void OnEnter(UnitModel* model) override { UnitSpineView::OnEnter(model); }
    void OnExit() override { UnitSpineView::OnExit(); }
    void Process() override {}
    void OnEnterState(Pet::State state);
    void SetFlip(bool isFlip);
};
