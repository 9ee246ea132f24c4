#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "world/UnitSpineModel.h"

class Factory;
class ManufactureFactory;

// The state of a staff member: the floor it works on and its slot there.
class StaffModel : public UnitSpineModel {
public:
    StaffModel(Unit* unit, std::string key, std::string worldKey, std::string spineKey);

    platform::WeakRef<ManufactureFactory> factory;  // none outside a manufacture floor
    bool isRight = false;                           // facing the other way (effects mirrored)
    int slotIdx = 0;

    // Kept only when it is a manufacture floor.
    void SetFactory(Factory* floor);
    void SetSlotIdx(int index) { slotIdx = index; }
    // The first skin of its skeleton row, or none.
    std::string GetCurSkinName(bool isFirst) const override;
};
