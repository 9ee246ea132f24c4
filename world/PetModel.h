#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "world/Pet.h"
#include "world/UnitSpineModel.h"

class Manager;

// The state of a pet: its action cycle and the manager it belongs to.
class PetModel : public UnitSpineModel {
public:
    PetModel(platform::WeakRef<Unit> unit, std::string key, std::string worldKey, std::string spineKey, Manager* manager);

    float actionTick = 0.0f;
    Pet::State state = Pet::State::None;
    platform::WeakRef<Manager> man;

    Pet* pet() const;
    // Define "MANAGER_ACTION_TERM", read afresh each time.
    static float actionTerm();

    void Process() override;
    void OnEnterState(Pet::State next);
    void OnStart() { actionTick = 0.0f; }
    void RewindActionTerm() { actionTick = 0.0f; }
    // No skin name: the skeleton keeps its default skin.
    std::string GetCurSkinName(bool isFirst) const override {
        (void)isFirst;
        return {};
    }
};
