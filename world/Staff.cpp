/*
 * Runs one staff member's work cycle by joining its model, view, burner and animation events.
 * Process advances the model's clock, asks it for the next state and applies the answer through
 * Transition; a tap, a product in range and the end of the upgrade animation drive the other
 * steps. A round goes Idle, WaitTouch, WaitDelay, WaitProduct, Upgrade and back to Idle, with
 * WaitDelayAuto replacing the two middle steps before WaitProduct on an automatic floor. OnEnter
 * has to come first, since it hands over the model and wires the callbacks.
 */
#include "world/Staff.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/SoundManager.h"
#include "platform/engine/MessageRegistry.h"
#include "platform/render/Animator.h"
#include "rules/FocusObject.h"
#include "rules/Burner.h"
#include "world/Burning.h"
#include "world/FactoryModel.h"
#include "world/IStaffFloor.h"
#include "world/IUpgradable.h"
#include "world/StaffModel.h"
#include "world/StaffView.h"

// Null when the unit has no model or one of another kind, so callers check the result at each use.
StaffModel* Staff::Model() const { return dynamic_cast<StaffModel*>(unitModel()); }
StaffView* Staff::View() const { return dynamic_cast<StaffView*>(unitView()); }

void Staff::focusObj(FocusObject* focus) { focusObj_ = focus; }
void Staff::anim(platform::Animator* animator) { anim_ = animator; }
void Staff::burner(Burner* value) { burner_ = value; }

void Staff::RegisterMessages() {
    platform::MessageRegistry::Register<Staff>("action_attack_01", [](Staff& staff, const std::any&) { staff.action_attack_01(); });
}

void Staff::OnEnter(std::unique_ptr<UnitModel> model) {
    Unit::OnEnter(std::move(model));
    if (StaffView* view = View()) {
        // The callbacks hold a weak reference, so one that fires after the staff member is gone
        // does nothing.
        platform::WeakRef<Staff> self(this);
        view->SetActions(
            [self] {
                if (Staff* staff = self.get()) staff->OnTouch();
            },
            [self] {
                if (Staff* staff = self.get()) staff->OnUpgradeAnimComplete();
            });
    }
    if (!focusObj_) focusObj_ = GetComponent<FocusObject>();
    if (FocusObject* focus = focusObj_.get()) focus->SetTarget(key());
    if (!burner_) burner_ = GetComponent<Burner>();
    // Needs the model handed over above; its GetActionTerm reads this burner to shorten the term.
    if (StaffModel* m = Model()) m->burner(burner_);
    if (Burner* b = burner_.get()) {
        platform::WeakRef<Staff> self(this);
        b->OnEnter([self](bool isOn) {
            if (Staff* staff = self.get()) {
                if (StaffView* view = staff->View()) view->ToggleBurning(isOn);
            }
        });
    }
}

void Staff::OnExit() {
    if (Burner* b = burner_.get()) b->OnExit();
    if (platform::Animator* animator = anim_.get()) animator->SetTrigger(Tessary::EnumToString(AnimState::Idle));
    target_ = {};
    Unit::OnExit();
}

void Staff::Activate(const platform::Vector3& pos) {
    Unit::Activate(pos);
    if (platform::Animator* animator = anim_.get()) animator->SetTrigger(Tessary::EnumToString(AnimState::Appear));
    // NextState offers no step out of None, so this move to Idle is what starts the cycle.
    Transition(State::Idle);
}

// The unit's step (model, then view), with what the model's cycle reached acted on between the two.
void Staff::Process() {
    if (StaffModel* model = Model()) {
        model->Process();
        const IStaffFloor* floor = model->factory();
        // At most one step is taken per call: Idle becomes WaitDelayAuto in this frame and the
        // clock starts counting in the next. Without a floor the staff member counts as not
        // automatic and waits for a tap.
        if (const std::optional<State> next = model->NextState(floor != nullptr && floor->IsAuto())) {
            if (*next == State::WaitProduct) {
                OnWaitDelayComplete();
            } else {
                Transition(*next);
            }
        }
    }
    if (UnitView* view = unitView()) view->Process();
}

bool Staff::IsBurning() const {
    const Burner* b = burner_.get();
    return b != nullptr && b->IsBurning();
}

void Staff::Transition(State state) {
    StaffModel* model = Model();
    // Repeating the current state is ignored, so its entry effects do not run twice. The model
    // changes before the view, which therefore reacts with the new state already in place.
    if (model == nullptr || model->state() == state) return;
    model->OnTransition(state);
    if (StaffView* view = View()) view->OnTransition(state);
}

// Only a staff member waiting for its tap takes one.
void Staff::OnTouch() {
    const StaffModel* model = Model();
    if (model == nullptr || model->state() != State::WaitTouch) return;
    Transition(State::WaitDelay);
    Tessary::UIStateManager::Send(EventName::World::OnTouchStaff);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(SOUND_TOUCH);
}

void Staff::OnWaitDelayComplete() { Transition(State::WaitProduct); }

bool Staff::IsUpradableState() const {
    const StaffModel* model = Model();
    return model != nullptr && model->state() == State::WaitProduct;
}

bool Staff::IsUpgradableTarget(const IUpgradable& candidate) const {
    const StaffModel* model = Model();
    const IStaffFloor* floor = model != nullptr ? model->factory() : nullptr;
    return floor != nullptr && candidate.IsUpgradable(floor->GetUpgradableGrade());
}

IUpgradable* Staff::Target() const { return dynamic_cast<IUpgradable*>(target_.get()); }

void Staff::OnTargetInRange(Unit* candidate) {
    auto* upgradable = dynamic_cast<IUpgradable*>(candidate);
    if (upgradable == nullptr || !IsUpradableState() || !IsUpgradableTarget(*upgradable)) return;
    // Set before StartUpgrade, which reads it back through Target().
    target_ = candidate;
    StartUpgrade();
}

void Staff::OnTargetOutRange(Unit* candidate) {
    // Another product leaving does not disturb the upgrade. If the target itself leaves, the
    // strike finds nothing to hit, and the end of the animation still returns the staff member to
    // Idle.
    if (candidate != nullptr && candidate == target_.get()) target_ = {};
}

void Staff::SetDirection(bool isRight) {
    if (StaffModel* model = Model()) model->isRight(isRight);
}

void Staff::StartUpgrade() {
    const StaffModel* model = Model();
    const IStaffFloor* floor = model != nullptr ? model->factory() : nullptr;
    if (floor != nullptr) {
        // Sent ahead of the strike, so a burn begun in response already counts when
        // action_attack_01 asks IsBurning.
        Tessary::GameStateManager::Send(EventName::World::OnTryBurning, burningParam_.Fill(floor->key(), burner_));
    }
    if (IUpgradable* upgradable = Target()) {
        const StaffView* view = View();
        upgradable->OnUpgradeStart(view != nullptr ? view->GetUpgradeAttackPos() : position());
    }
    Transition(State::Upgrade);
}

// The hit value is fixed at the strike: a burn that starts later does not change it.
void Staff::action_attack_01() {
    IUpgradable* upgradable = Target();
    if (upgradable == nullptr) return;
    const StaffModel* model = Model();
    const IStaffFloor* floor = model != nullptr ? model->factory() : nullptr;
    const FactoryModel* facModel = floor != nullptr ? floor->factoryModel() : nullptr;
    Tessary::BigNum value = facModel != nullptr ? facModel->GetMainStat() : Tessary::BigNum(0);
    // With a main stat of 10 and an attack rate of 2, a burning strike delivers 20. Without a
    // factory model the value is 0, and the upgrade is still completed.
    if (IsBurning()) value = value * Tessary::BigNum(Burning::GetAtkRate());
    // Cleared before the call, so a second strike event, even one raised inside OnUpgradeComplete,
    // finds no target and cannot complete the upgrade twice.
    target_ = {};
    upgradable->OnUpgradeComplete(value);
}

void Staff::OnUpgradeAnimComplete() {
    // Also drops a target whose animation ended without a strike.
    target_ = {};
    Transition(State::Idle);
}
