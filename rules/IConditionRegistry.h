#pragma once

#include <string>

// What the condition raisers read of the world's unit registry: placed managers and staff, and the bought
// manufacture floors. The registry answers for the world being played.
class IConditionRegistry {
public:
    virtual ~IConditionRegistry() = default;

    // Manufacture factories of the registry whose records are bought.
    virtual int GetActivatedManufactureCount() const = 0;
    // Managers placed over every factory of the registry, and over its manufacture factories only.
    virtual int GetTotalManagerPlacedCount() const = 0;
    virtual int GetManufactureManagerPlacedCount() const = 0;
    // The managers of one factory unit; 0 when the registry has no unit of that key.
    virtual int GetManagerCount(const std::string& facKey) const = 0;
    virtual int GetTotalStaffPlacedCount() const = 0;
};
