#pragma once

#include <string>

#include "rules/IConditionRegistry.h"

// The condition raisers' counts over the live units of the running world (the UnitManager's lists): placed
// managers and staff, and the manufacture floors whose records are bought. All 0 while no world is up.
class UnitConditionCounts : public IConditionRegistry {
public:
    int GetActivatedManufactureCount() const override;
    int GetTotalManagerPlacedCount() const override;
    int GetManufactureManagerPlacedCount() const override;
    int GetManagerCount(const std::string& facKey) const override;
    int GetTotalStaffPlacedCount() const override;
};
