#pragma once

#include <string>

#include "platform/engine/WeakRef.h"

class FactoryModel;

// The floor a staff member works on, as the staff member, its model and its view see it. Staff reach their floor
// only through this, so they never include the factory that spawns them.
class IStaffFloor {
public:
    virtual const std::string& key() const = 0;
    virtual FactoryModel* factoryModel() const = 0;
    virtual bool IsAuto() const = 0;
    // The grade of the products the staff upgrade.
    virtual int GetUpgradableGrade() const = 0;
    virtual void ToggleStaffBuringFx(bool isOn, int staffSlotIdx) = 0;
    virtual const platform::Lifetime& lifetime() const = 0;

protected:
    ~IStaffFloor() = default;
};
