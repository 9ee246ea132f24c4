#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/IConditionRegistry.h"

// What the condition raisers and the quests read of the running world's units (the UnitManager's lists): its
// factory units in column order, their placed managers and staff, and the heights a quest's Go button scrolls to.
// Everything is empty or 0 while no world is up.
class UnitConditionCounts : public IConditionRegistry {
public:
    std::vector<std::string> GetFactoryKeys() const override;
    int GetManagerCount(const std::string& facKey) const override;
    int GetStaffCount(const std::string& facKey) const override;
    int GetTotalStaffPlacedCount() const override;
    std::optional<float> GetFactoryY(const std::string& facKey) const override;
    std::optional<float> GetTruckY() const override;
};
