#include "world/ManagerView.h"

#include <stdexcept>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/State/GameStateManager.h"
#include "platform/engine/Transform.h"
#include "rules/Logic_Pet.h"
#include "tables/TableManagersData.h"
#include "world/SpineRenderer.h"
#include "world/FxBurning.h"
#include "world/ManagerModel.h"
#include "world/ManagerTalkBox.h"

Manager* ManagerView::manager() const { return dynamic_cast<Manager*>(unit.get()); }
ManagerModel* ManagerView::Model() const { return dynamic_cast<ManagerModel*>(unitModel.get()); }

void ManagerView::OnEnter(Unit* owner, UnitModel* model) {
    UnitSpineView::OnEnter(owner, model);
    if (talkBox && model != nullptr) talkBox->OnEnter(model->key);
    if (fxBurning) fxBurning->Toggle(false);
}

void ManagerView::OnExit() {
    if (talkBox) talkBox->RecyleTalkBox();
    UnitSpineView::OnExit();
}

void ManagerView::OnClick(const platform::Vector3& hitPoint) {
    (void)hitPoint;
    if (Manager* owner = manager()) owner->OnClick();
}

void ManagerView::OnSpineEvent(const std::string& eventName) {
    Manager* owner = manager();
    if (owner != nullptr && eventName == EVENT_ATTACK) {
        owner->action_attack_01();
    } else if (owner != nullptr && eventName == EVENT_CRITICAL) {
        owner->action_critical_01();
    } else {
        UnitSpineView::OnSpineEvent(eventName);
    }
}

void ManagerView::OnEnterState(Manager::State state) {
    // Called only while this view lives (the delayed call checks it), so holding the view is enough; a plain
    // pointer keeps the callable small enough to make no allocation on every strike.
    const auto backToIdle = [this] {
        if (Manager* m = manager()) m->Transition(Manager::State::Idle);
    };
    switch (state) {
        case Manager::State::Idle:
        case Manager::State::ActionTimeReady: PlayAnim(AnimKind::idle, true); return;
        case Manager::State::Attack:
            Tessary::EventStateManager::Send(EventName::World::OnStartManagerTalk,
                                             _talkParam.Fill(ManagerTalkBox::Talk(talkBox.get()), ManagerTalkType::Attack));
            PlayAnim(AnimKind::attack, false, backToIdle);
            return;
        case Manager::State::Attack_Critical: PlayAnim(AnimKind::attack_critical, false, backToIdle); return;
        case Manager::State::Action:
            Tessary::EventStateManager::Send(EventName::World::OnStartManagerTalk,
                                             _talkParam.Fill(ManagerTalkBox::Talk(talkBox.get()), ManagerTalkType::Action));
            PlayAnim(AnimKind::action, false, backToIdle);
            return;
        default: throw std::out_of_range("state");
    }
}

void ManagerView::LookTarget(platform::Transform* target) {
    if (target == nullptr) return;
    const bool isRight = target->position().x - position().x > 0;
    if (render) render->SetFlipX(isRight);
    const ManagerModel* model = Model();
    const auto* row = model != nullptr ? model->tbl() : nullptr;
    if (row != nullptr && Logic_Pet::HasPet(model->key)) {
        Tessary::GameStateManager::Send(EventName::World::SetPetFlip, row->petKey(), isRight, manager());
    }
}

void ManagerView::ToggleBurning(bool isOn) {
    if (fxBurning) fxBurning->Toggle(isOn);
}
