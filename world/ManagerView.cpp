#include "world/ManagerView.h"

#include <stdexcept>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/State/GameStateManager.h"
#include "platform/engine/Transform.h"
#include "world/SpineRenderer.h"
#include "world/FxBurning.h"
#include "world/ManagerModel.h"
#include "world/ManagerTalkBox.h"

ManagerModel* ManagerView::Model() const { return dynamic_cast<ManagerModel*>(unitModel.get()); }

void ManagerView::OnEnter(UnitModel* model) {
    UnitSpineView::OnEnter(model);
    if (talkBox && model != nullptr) talkBox->OnEnter(model->key());
    if (fxBurning) fxBurning->Toggle(false);
}

void ManagerView::OnExit() {
    if (talkBox) talkBox->RecyleTalkBox();
    UnitSpineView::OnExit();
}

void ManagerView::OnClick(const platform::Vector3& hitPoint) {
    (void)hitPoint;
    if (onTouched) onTouched();
}

void ManagerView::OnSpineEvent(const std::string& eventName) {
    if (onStrike && eventName == EVENT_ATTACK) {
        onStrike(false);
    } else if (onStrike && eventName == EVENT_CRITICAL) {
        onStrike(true);
    } else {
        UnitSpineView::OnSpineEvent(eventName);
    }
}

void ManagerView::OnEnterState(ManagerState state) {
    // Called only while this view lives (the delayed call checks it), so holding the view is enough; a plain
    // pointer keeps the callable small enough to make no allocation on every strike.
    const auto backToIdle = [this] {
        if (onActionAnimComplete) onActionAnimComplete();
    };
    switch (state) {
        case ManagerState::Idle:
        case ManagerState::ActionTimeReady: PlayAnim(AnimKind::idle, true); return;
        case ManagerState::Attack:
            Tessary::EventStateManager::Send(EventName::World::OnStartManagerTalk,
                                             _talkParam.Fill(ManagerTalkBox::Talk(talkBox.get()), ManagerTalkType::Attack));
            PlayAnim(AnimKind::attack, false, backToIdle);
            return;
        case ManagerState::Attack_Critical: PlayAnim(AnimKind::attack_critical, false, backToIdle); return;
        case ManagerState::Action:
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
    if (onFaced) onFaced(isRight);
}

void ManagerView::ToggleBurning(bool isOn) {
    if (fxBurning) fxBurning->Toggle(isOn);
}
