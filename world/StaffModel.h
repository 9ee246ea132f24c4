#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/engine/WeakRef.h"
#include "world/StaffState.h"
#include "world/UnitSpineModel.h"

class Burner;

namespace Tessary::Table {
class TableStaffData;
}
class IStaffFloor;

// The state of a staff member: its cycle, the floor it works on, its slot there and the time into its term.
class StaffModel : public UnitSpineModel {
public:
    StaffModel(platform::WeakRef<Unit> unit, std::string key, std::string worldKey, std::string spineKey);

    StaffState state() const { return state_; }
    // None outside a manufacture floor.
    IStaffFloor* factory() const { return factory_.get(); }
    // The time into the term; full while waiting for a product.
    float actionTick() const { return actionTick_; }
    // Facing the other way (effects mirrored).
    bool isRight() const { return isRight_; }
    void isRight(bool value) { isRight_ = value; }
    int slotIdx() const { return slotIdx_; }

    const Tessary::Table::TableStaffData* tblData() const;
    // The staff member's burner, set by the staff member: burning shortens the term.
    Burner* burner() const { return burner_.get(); }
    void burner(platform::WeakRef<Burner> value) { burner_ = std::move(value); }
    float actionTerm() const { return GetActionTerm(); }
    // The floor's upgrade delay, shortened while the staff member burns; read anew on every use.
    float GetActionTerm() const;

    // None for a floor that is not a manufacture floor.
    void SetFactory(IStaffFloor* floor);
    void SetSlotIdx(int index) { slotIdx_ = index; }
    // The first skin of its skeleton row, or none.
    std::string GetCurSkinName(bool isFirst) const override;
    void Activate() override { state_ = StaffState::None; }
    // Runs the term's clock while waiting for it; the staff member asks NextState what the cycle reached.
    void Process() override;
    // The state the cycle moves to now, if any: from Idle to waiting for the timer (on an automatic floor) or for
    // a tap, and from a finished wait to waiting for a product.
    std::optional<StaffState> NextState(bool floorAuto) const;
    // std::out_of_range ("state") for a value outside the states.
    void OnTransition(StaffState next);

private:
    StaffState state_ = StaffState::None;
    platform::WeakRef<IStaffFloor> factory_;
    float actionTick_ = 0.0f;
    bool isRight_ = false;
    int slotIdx_ = 0;
    platform::WeakRef<Burner> burner_;
};
