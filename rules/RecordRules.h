#pragma once

#include "userdata/IRecordRules.h"

// The player's records' door to the rules above them: the manager rules (start level, upgradability) and the
// current event pass's state on the event clock.
class RecordRules : public IRecordRules {
public:
    int GetManagerStartLv(const std::string& managerKey) const override;
    bool IsUpgradable(const std::string& managerKey) const override;
    // Locked while no records are open.
    PassState GetEventPassState() const override;
};
