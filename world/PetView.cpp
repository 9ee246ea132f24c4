#include "world/PetView.h"

#include <stdexcept>

#include "world/SpineRenderer.h"
#include "world/PetModel.h"

Pet* PetView::pet() const { return dynamic_cast<Pet*>(unit.get()); }
PetModel* PetView::Model() const { return dynamic_cast<PetModel*>(unitModel.get()); }

void PetView::OnEnterState(Pet::State state) {
    switch (state) {
        case Pet::State::Action: {
            platform::WeakRef<Pet> owner(pet());
            PlayAnim(AnimKind::action, false, [owner] {
                if (Pet* p = owner.get()) p->Transition(Pet::State::Idle);
            });
            return;
        }
        case Pet::State::Idle:
        case Pet::State::ActionTimeReady: PlayAnim(AnimKind::idle, true); return;
        default: throw std::out_of_range("state");
    }
}

void PetView::SetFlip(bool isFlip) {
    if (render) render->SetFlipX(isFlip);
}
