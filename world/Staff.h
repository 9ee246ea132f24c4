#pragma once

#include <memory>
#include <string>

#include "Tessary/Event/ReusedParam.h"
#include "Tessary/Util/EnumNames.h"
#include "platform/engine/WeakRef.h"
#include "world/StaffState.h"
#include "world/Unit.h"

namespace platform {
class Animator;
}
class Burner;
class FocusObject;
class IUpgradable;
class StaffModel;
class StaffView;

// A staff member of a manufacture floor: waits for a tap (not on an automatic floor), works through its term,
// then takes the next product of its floor's grade that comes within reach and upgrades it at its strike.
class Staff : public Unit {
public:
    using State = StaffState;
    enum class AnimState : int32_t { Idle = 0, Appear = 1 };
    TESSARY_ENUM_IN_CLASS(AnimState, Idle, Appear);

    static constexpr const char* SOUND_TOUCH = "Sound_Sfx_Touch_Object";

    // The tutorial's focus target, narrowed to this staff member's key on enter; on the template, or found on the
    // object at the first enter.
    FocusObject* focusObj() const { return focusObj_.get(); }
    void focusObj(FocusObject* focus);
    platform::Animator* anim() const { return anim_.get(); }
    void anim(platform::Animator* animator);
    // On the template, or found on the object at the first enter.
    Burner* burner() const { return burner_.get(); }
    void burner(Burner* value);
    // The product being upgraded; none between upgrades.
    Unit* target() const { return target_.get(); }

    StaffModel* Model() const;
    StaffView* View() const;

    void OnEnter(std::unique_ptr<UnitModel> model) override;
    void OnExit() override;
    void Activate(const platform::Vector3& pos) override;
    void Process() override;

    // A tap, or the factory setting every staff member to work.
    virtual void OnTouch();
    void OnSetWork() { OnTouch(); }
    void Transition(State state);
    void OnWaitDelayComplete();
    bool IsUpradableState() const;
    bool IsUpgradableTarget(const IUpgradable& candidate) const;
    void OnTargetInRange(Unit* candidate);
    void OnTargetOutRange(Unit* candidate);
    void SetDirection(bool isRight);
    // The strike of the attack animation.
    void action_attack_01();
    void OnUpgradeAnimComplete();
    bool IsBurning() const;

    // Registers the by-name handler of the strike event.
    static void RegisterMessages();

private:
    void StartUpgrade();
    IUpgradable* Target() const;

    platform::WeakRef<FocusObject> focusObj_;
    platform::WeakRef<platform::Animator> anim_;
    platform::WeakRef<Burner> burner_;
    platform::WeakRef<Unit> target_;
    Tessary::ReusedParam<std::string, platform::WeakRef<Burner>> burningParam_;  // sent on every upgrade
};
