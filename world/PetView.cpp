/*
 * Turns a pet's state into an animation: the action plays once and reports its end, the other two
 * states loop idle, and None throws.
 */
#include "world/PetView.h"

#include <stdexcept>

#include "world/SpineRenderer.h"
#include "world/PetModel.h"

PetModel* PetView::Model() const { return dynamic_cast<PetModel*>(unitModel()); }

void PetView::OnEnterState(PetState state) {
    switch (state) {
        case PetState::Action: {
            // The view may be gone when the animation ends, hence the weak reference.
            platform::WeakRef<PetView> self(this);
            PlayAnim(AnimKind::action, false, [self] {
                PetView* view = self.get();
                if (view != nullptr && view->onActionAnimComplete_) view->onActionAnimComplete_();
            });
            return;
        }
        case PetState::Idle:
        case PetState::ActionTimeReady: PlayAnim(AnimKind::idle, true); return;
        default: throw std::out_of_range("state");
    }
}

void PetView::SetFlip(bool isFlip) {
    if (render()) render()->SetFlipX(isFlip);
}
