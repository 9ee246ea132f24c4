#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Vector3.h"

// What a staff member upgrades: it takes the object, moves it to its attack point and, at its strike, adds value.
class IUpgradable {
public:
    virtual ~IUpgradable() = default;
    // Taken: it moves to pos and stops there.
    virtual void OnUpgradeStart(const platform::Vector3& pos) = 0;
    // Adds the value and raises it one grade.
    virtual void OnUpgradeComplete(const Tessary::BigNum& addValue) = 0;
    // Whether a staff member that upgrades this grade may take it now.
    virtual bool IsUpgradable(int grade) const = 0;
};
