/*
 * Turns a manager's states into animations and passes what happens on screen back through the
 * bound reports. Entering an attack state starts a one-shot animation, whose spine events report
 * the strike and whose end reports completion. The view changes no state itself; each report is
 * skipped while it is unbound.
 */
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

ManagerModel* ManagerView::Model() const { return dynamic_cast<ManagerModel*>(unitModel()); }

void ManagerView::OnEnter(UnitModel* model) {
    UnitSpineView::OnEnter(model);
    if (talkBox_ && model != nullptr) talkBox_->OnEnter(model->key());
    // The view is pooled, so a flame left burning by its last use is put out here.
    if (fxBurning_) fxBurning_->Toggle(false);
}

void ManagerView::OnExit() {
    if (talkBox_) talkBox_->RecyleTalkBox();
    UnitSpineView::OnExit();
}

void ManagerView::OnClick(const platform::Vector3& hitPoint) {
    (void)hitPoint;
    ReportTouched();
}

void ManagerView::OnSpineEvent(const std::string& eventName) {
    // Without a bound strike report, both attack events fall through to the base like other
    // events.
    if (reports_.strike && eventName == EVENT_ATTACK) {
        reports_.strike(false);
    } else if (reports_.strike && eventName == EVENT_CRITICAL) {
        reports_.strike(true);
    } else {
        UnitSpineView::OnSpineEvent(eventName);
    }
}

void ManagerView::OnEnterState(ManagerState state) {
    // Called only while this view lives (the delayed call checks it), so holding the view is enough; a plain
    // pointer keeps the callable small enough to make no allocation on every strike.
    const auto backToIdle = [this] {
        if (reports_.actionAnimComplete) reports_.actionAnimComplete();
    };
    switch (state) {
        case ManagerState::Idle:
        case ManagerState::ActionTimeReady: PlayAnim(AnimKind::idle, true); return;
        case ManagerState::Attack:
            Tessary::EventStateManager::Send(
                EventName::World::OnStartManagerTalk,
                _talkParam.Fill(ManagerTalkBox::Talk(talkBox_.get()), ManagerTalkType::Attack));
            PlayAnim(AnimKind::attack, false, backToIdle);
            return;
        // A critical attack asks for no talk, unlike the plain attack and the action.
        case ManagerState::Attack_Critical: PlayAnim(AnimKind::attack_critical, false, backToIdle); return;
        case ManagerState::Action:
            Tessary::EventStateManager::Send(
                EventName::World::OnStartManagerTalk,
                _talkParam.Fill(ManagerTalkBox::Talk(talkBox_.get()), ManagerTalkType::Action));
            PlayAnim(AnimKind::action, false, backToIdle);
            return;
        // None also ends here and throws, so call this only with Idle or a later state.
        default: throw std::out_of_range("state");
    }
}

void ManagerView::LookTarget(platform::Transform* target) {
    if (target == nullptr) return;
    // A target at x 3 seen from x 1 gives 2, so the view flips; an equal x counts as left.
    const bool isRight = target->position().x - position().x > 0;
    if (render()) render()->SetFlipX(isRight);
    if (reports_.faced) reports_.faced(isRight);
}

void ManagerView::ToggleBurning(bool isOn) {
    if (fxBurning_) fxBurning_->Toggle(isOn);
}
