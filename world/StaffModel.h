#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "world/Staff.h"
#include "world/UnitSpineModel.h"

namespace Tessary::Table {
class TableStaffData;
}
class Factory;
class ManufactureFactory;

// The state of a staff member: its cycle, the floor it works on, its slot there and the time into its term.
class StaffModel : public UnitSpineModel {
public:
    StaffModel(Unit* unit, std::string key, std::string worldKey, std::string spineKey);

    Staff::State state = Staff::State::None;
    platform::WeakRef<ManufactureFactory> factory;  // none outside a manufacture floor
    float actionTick = 0.0f;
    bool isRight = false;  // facing the other way (effects mirrored)
    int slotIdx = 0;

    const Tessary::Table::TableStaffData* tblData() const;
    Staff* staff() const;
    float actionTerm() const { return GetActionTerm(); }
    // The floor's upgrade delay, shortened while the staff member burns; read anew on every use.
    float GetActionTerm() const;

    // Kept only when it is a manufacture floor.
    void SetFactory(Factory* floor);
    void SetSlotIdx(int index) { slotIdx = index; }
    // The first skin of its skeleton row, or none.
    std::string GetCurSkinName(bool isFirst) const override;
    void Activate() override { state = Staff::State::None; }
    void Process() override;
    // std::out_of_range ("state") for a value outside the states.
    void OnTransition(Staff::State next);
};
