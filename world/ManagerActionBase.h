#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/WeakRef.h"
#include "world/DamageType.h"
#include "world/Manager.h"

class ManagerModel;
class ManagerView;

// What a manager does once per cycle, by its factory's kind. The base behaviour waits the common term, is always
// ready and plays the action animation.
class ManagerActionBase {
public:
    ManagerActionBase(Manager* manager, ManagerModel* model, ManagerView* view);
    virtual ~ManagerActionBase() = default;

    platform::WeakRef<Manager> manager;
    platform::WeakRef<ManagerModel> model;
    platform::WeakRef<ManagerView> view;
    platform::WeakRef<Unit> target;

    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnEnterState(Manager::State state) = 0;
    virtual void StateProcess(ManagerModel* stateModel, void (Manager::*transition)(Manager::State)) {
        (void)stateModel;
        (void)transition;
    }
    virtual void Attack(DamageType type, const Tessary::BigNum& damage) {
        (void)type;
        (void)damage;
    }
    // Define "MANAGER_ACTION_TERM".
    virtual float GetActionTerm() const;
    virtual bool IsActionReady() { return true; }
    virtual void DoAction();
};
