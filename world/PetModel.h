#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "world/PetState.h"
#include "world/UnitSpineModel.h"

class Manager;

// The state of a pet: its action cycle and the manager it belongs to. It never calls its pet: its cycle reports
// when the pet is due to act.
class PetModel : public UnitSpineModel {
public:
    PetModel(platform::WeakRef<Unit> unit, std::string key, std::string worldKey, std::string spineKey, Manager* manager);

    PetState state() const { return state_; }
    float actionTick() const { return actionTick_; }
    // The manager the pet belongs to; none once that manager is gone.
    Manager* manager() const { return man_.get(); }
    // Define "MANAGER_ACTION_TERM", read afresh each time.
    static float actionTerm();

    // What the action cycle asks of the pet this frame.
    enum class Due { Nothing, ActionTimeReady, TryAction };
    // Idle: the tick runs and the pet is due to get ready once the term is up; ready: the pet is due to try its
    // action (a pet is always ready). std::out_of_range ("state") before the first state.
    Due ProcessCycle();
    // Entering Idle rewinds the tick. std::out_of_range ("state") for a value outside the states.
    void OnEnterState(PetState next);
    void OnStart() { actionTick_ = 0.0f; }
    void RewindActionTerm() { actionTick_ = 0.0f; }
    // No skin name: the skeleton keeps its default skin.
    std::string GetCurSkinName(bool isFirst) const override {
        (void)isFirst;
        return {};
    }

private:
    float actionTick_ = 0.0f;
    PetState state_ = PetState::None;
    platform::WeakRef<Manager> man_;
};
