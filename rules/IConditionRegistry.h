#pragma once

#include <optional>
#include <string>
#include <vector>

// What the condition raisers and the quests read of the world's unit registry, for the world being played: its
// factory units (bought or shown for purchase), each one's placed managers and staff, and all staff placed.
class IConditionRegistry {
public:
    virtual ~IConditionRegistry() = default;

    // The keys of the registry's factory units, in column order.
    virtual std::vector<std::string> GetFactoryKeys() const = 0;
    // A factory unit's managers and staff; 0 when the registry has no unit of that key.
    virtual int GetManagerCount(const std::string& facKey) const = 0;
    virtual int GetStaffCount(const std::string& facKey) const = 0;
    virtual int GetTotalStaffPlacedCount() const = 0;
    // Heights in the world, for a quest's Go button: a factory unit's and the truck's; none without the unit.
    virtual std::optional<float> GetFactoryY(const std::string& facKey) const = 0;
    virtual std::optional<float> GetTruckY() const = 0;
};
