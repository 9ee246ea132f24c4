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

StaffModel* Staff::Model() const { return dynamic_cast<StaffModel*>(unitModel()); }
StaffView* Staff::View() const { return dynamic_cast<StaffView*>(unitView()); }

void Staff::RegisterMessages() {
    platform::MessageRegistry::Register<Staff>("action_attack_01", [](Staff& staff, const std::any&) { staff.action_attack_01(); });
}

void Staff::OnEnter(std::unique_ptr<UnitModel> model) {
    Unit::OnEnter(std::move(model));
    if (StaffView* view = View()) {
        platform::WeakRef<Staff> self(this);
        view->onTouch = [self] {
            if (Staff* staff = self.get()) staff->OnTouch();
        };
        view->onUpgradeAnimComplete = [self] {
            if (Staff* staff = self.get()) staff->OnUpgradeAnimComplete();
        };
    }
    if (!focusObj) focusObj = GetComponent<FocusObject>();
    if (FocusObject* focus = focusObj.get()) focus->SetTarget(key());
    if (!burner) burner = GetComponent<Burner>();
    if (StaffModel* m = Model()) m->burner = burner;
    if (Burner* b = burner.get()) {
        platform::WeakRef<Staff> self(this);
        b->OnEnter([self](bool isOn) {
            if (Staff* staff = self.get()) {
                if (StaffView* view = staff->View()) view->ToggleBurning(isOn);
            }
        });
    }
}

void Staff::OnExit() {
    if (Burner* b = burner.get()) b->OnExit();
    if (platform::Animator* animator = anim.get()) animator->SetTrigger(Tessary::EnumToString(AnimState::Idle));
    target = {};
    Unit::OnExit();
}

void Staff::Activate(const platform::Vector3& pos) {
    Unit::Activate(pos);
    if (platform::Animator* animator = anim.get()) animator->SetTrigger(Tessary::EnumToString(AnimState::Appear));
    Transition(State::Idle);
}

// The unit's step (model, then view), with what the model's cycle reached acted on between the two.
void Staff::Process() {
    if (StaffModel* model = Model()) {
        model->Process();
        const IStaffFloor* floor = model->factory.get();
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
    const Burner* b = burner.get();
    return b != nullptr && b->IsBurning();
}

void Staff::Transition(State state) {
    StaffModel* model = Model();
    if (model == nullptr || model->state == state) return;
    model->OnTransition(state);
    if (StaffView* view = View()) view->OnTransition(state);
}

// Only a staff member waiting for its tap takes one.
void Staff::OnTouch() {
    const StaffModel* model = Model();
    if (model == nullptr || model->state != State::WaitTouch) return;
    Transition(State::WaitDelay);
    Tessary::UIStateManager::Send(EventName::World::OnTouchStaff);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(SOUND_TOUCH);
}

void Staff::OnWaitDelayComplete() { Transition(State::WaitProduct); }

bool Staff::IsUpradableState() const {
    const StaffModel* model = Model();
    return model != nullptr && model->state == State::WaitProduct;
}

bool Staff::IsUpgradableTarget(const IUpgradable& candidate) const {
    const StaffModel* model = Model();
    const IStaffFloor* floor = model != nullptr ? model->factory.get() : nullptr;
    return floor != nullptr && candidate.IsUpgradable(floor->GetUpgradableGrade());
}

IUpgradable* Staff::Target() const { return dynamic_cast<IUpgradable*>(target.get()); }

void Staff::OnTargetInRange(Unit* candidate) {
    auto* upgradable = dynamic_cast<IUpgradable*>(candidate);
    if (upgradable == nullptr || !IsUpradableState() || !IsUpgradableTarget(*upgradable)) return;
    target = candidate;
    StartUpgrade();
}

void Staff::OnTargetOutRange(Unit* candidate) {
    if (candidate != nullptr && candidate == target.get()) target = {};
}

void Staff::SetDirection(bool isRight) {
    if (StaffModel* model = Model()) model->isRight = isRight;
}

void Staff::StartUpgrade() {
    const StaffModel* model = Model();
    const IStaffFloor* floor = model != nullptr ? model->factory.get() : nullptr;
    if (floor != nullptr) {
        Tessary::GameStateManager::Send(EventName::World::OnTryBurning, burningParam_.Fill(floor->key(), burner));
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
    const IStaffFloor* floor = model != nullptr ? model->factory.get() : nullptr;
    const FactoryModel* facModel = floor != nullptr ? floor->factoryModel() : nullptr;
    Tessary::BigNum value = facModel != nullptr ? facModel->GetMainStat() : Tessary::BigNum(0);
    if (IsBurning()) value = value * Tessary::BigNum(Burning::GetAtkRate());
    target = {};
    upgradable->OnUpgradeComplete(value);
}

void Staff::OnUpgradeAnimComplete() {
    target = {};
    Transition(State::Idle);
}
