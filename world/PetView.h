#pragma once

#include <functional>

#include "world/PetState.h"
#include "world/UnitSpineView.h"

class PetModel;

// A pet on screen. Pets stand still under their manager, so they are not depth-sorted every frame. It follows the
// state its pet enters and reports the end of the action animation through the callback its pet sets.
class PetView : public UnitSpineView {
public:
    PetModel* Model() const;
    // What the end of the action animation does; the pet sets it on entering.
    void onActionAnimComplete(std::function<void()> onComplete) { onActionAnimComplete_ = std::move(onComplete); }

    void OnEnter(UnitModel* model) override { UnitSpineView::OnEnter(model); }
    void OnExit() override { UnitSpineView::OnExit(); }
    void Process() override {}
    // std::out_of_range ("state") for a value outside the states.
    void OnEnterState(PetState state);
    void SetFlip(bool isFlip);

private:
    std::function<void()> onActionAnimComplete_;
};
