#pragma once

#include <optional>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/WeakRef.h"
#include "world/DamageType.h"
#include "world/ManagerState.h"

class ManagerModel;
class ManagerView;
class Unit;

// What a manager does once per cycle, by its factory's kind. The base behaviour waits the common term, is always
// ready and plays the action animation. It never calls its manager: it reports the state the manager is due to
// enter, and the manager makes the transition.
class ManagerActionBase {
public:
    // The owner is the manager the action belongs to: its strikes come from it.
    ManagerActionBase(Unit* owner, ManagerModel* model, ManagerView* view);
    virtual ~ManagerActionBase() = default;

    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnEnterState(ManagerState state) = 0;
    // Runs every frame after the view; the state the manager is due to enter now, if any.
    virtual std::optional<ManagerState> StateProcess() { return std::nullopt; }
    virtual void Attack(DamageType type, const Tessary::BigNum& damage) {
        (void)type;
        (void)damage;
    }
    // Define "MANAGER_ACTION_TERM".
    virtual float GetActionTerm() const;
    virtual bool IsActionReady() { return true; }
    // The state the manager enters to act; none when it cannot act now.
    virtual std::optional<ManagerState> DoAction();

    // What the manager's strikes land on, handed over by its manager from its floor before each try.
    Unit* target() const { return target_.get(); }
    void target(Unit* value);

protected:
    // The manager the action belongs to, as the struck unit sees its attacker.
    Unit* owner() const { return owner_.get(); }
    ManagerModel* model() const { return model_.get(); }
    ManagerView* view() const { return view_.get(); }

private:
    platform::WeakRef<Unit> owner_;
    platform::WeakRef<ManagerModel> model_;
    platform::WeakRef<ManagerView> view_;
    platform::WeakRef<Unit> target_;
};
