#pragma once

#include <optional>
#include <string>

#include "kinds/FactoryType.h"
#include "kinds/ManufactureType.h"

// The counts the conditions and quests take of the world's unit registry, over its narrow interface and the
// player's factory records. Without a registry every count is 0 and no factory is found.
struct RegistryReads {
    // Manufacture factories of the registry whose records are bought.
    static int ActivatedManufactureCount();
    // Managers placed over every factory of the registry, or over its manufacture factories only.
    static int ManagerPlacedCount(bool manufactureOnly);
    static int ManagerCount(const std::string& facKey);
    static int StaffCount(const std::string& facKey);
    static int TotalStaffPlacedCount();
    // The first factory of the registry of that kind (Manufacture: the first manufacture floor), or of that tool.
    static std::optional<std::string> FactoryOf(FactoryType type);
    static std::optional<std::string> ManufactureOf(ManufactureType tool);
    // The highest level among the registry's factories, or among its manufacture floors; 0 when there are none.
    static int HighestLv(bool manufactureOnly);
};
