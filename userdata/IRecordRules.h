#pragma once

#include <string>

#include "userdata/PassState.h"

// What the player's records ask of the game rules above them: manager start levels and upgrades, and the event
// pass's state on the event clock.
class IRecordRules {
public:
    virtual ~IRecordRules() = default;
    // The level a card of this manager starts at (by its grade).
    virtual int GetManagerStartLv(const std::string& managerKey) const = 0;
    virtual bool IsUpgradable(const std::string& managerKey) const = 0;
    virtual PassState GetEventPassState() const = 0;
};
