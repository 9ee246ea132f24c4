/*
 * Answers counts and lookups by walking the factory keys of the world's unit registry. The factory
 * table tells a key's kind and tool, and the player's records tell its activation and level. The
 * registry is fetched anew for each call and may be absent, so the methods test it before use.
 * Nothing is cached or written here.
 */
#include "rules/RegistryReads.h"

#include <algorithm>

#include "rules/IConditionRegistry.h"
#include "rules/ProgressionNeighbours.h"
#include "tables/TableFactoryData.h"
#include "tables/generated/TablesFactory.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

const IConditionRegistry* Registry() { return ProgressionNeighbours::registry(); }

// A key without a table row counts as not manufacture instead of failing.
bool IsManufacture(const std::string& key) {
    const auto* row = Tables::Factory::Get(key);
    return row && row->factoryType() == FactoryType::Manufacture;
}

// Closed records read as not activated, so ActivatedManufactureCount then gives 0.
bool IsActivated(const std::string& key) {
    UserData::UserDataCore* core = User::data();
    return core && core->facInfo()->IsActivation(key);
}

}  // namespace

int RegistryReads::ActivatedManufactureCount() {
    const IConditionRegistry* registry = Registry();
    if (!registry) return 0;
    int count = 0;
    for (const std::string& key : registry->GetFactoryKeys()) {
        if (IsManufacture(key) && IsActivated(key)) ++count;
    }
    return count;
}

int RegistryReads::ManagerPlacedCount(bool manufactureOnly) {
    const IConditionRegistry* registry = Registry();
    if (!registry) return 0;
    int count = 0;
    for (const std::string& key : registry->GetFactoryKeys()) {
        // Adds up managers, not factories: factories with 2, 0 and 3 managers give 5.
        if (!manufactureOnly || IsManufacture(key)) count += registry->GetManagerCount(key);
    }
    return count;
}

int RegistryReads::ManagerCount(const std::string& facKey) {
    const IConditionRegistry* registry = Registry();
    return registry ? registry->GetManagerCount(facKey) : 0;
}

int RegistryReads::StaffCount(const std::string& facKey) {
    const IConditionRegistry* registry = Registry();
    return registry ? registry->GetStaffCount(facKey) : 0;
}

int RegistryReads::TotalStaffPlacedCount() {
    const IConditionRegistry* registry = Registry();
    return registry ? registry->GetTotalStaffPlacedCount() : 0;
}

std::optional<std::string> RegistryReads::FactoryOf(FactoryType type) {
    const IConditionRegistry* registry = Registry();
    if (!registry) return std::nullopt;
    // The registry's key order decides which factory is found when several share the kind.
    for (const std::string& key : registry->GetFactoryKeys()) {
        const auto* row = Tables::Factory::Get(key);
        if (row && row->factoryType() == type) return key;
    }
    return std::nullopt;
}

std::optional<std::string> RegistryReads::ManufactureOf(ManufactureType tool) {
    const IConditionRegistry* registry = Registry();
    if (!registry) return std::nullopt;
    for (const std::string& key : registry->GetFactoryKeys()) {
        const auto* row = Tables::Factory::Get(key);
        // The kind is tested along with the tool, so a factory of another kind whose row carries
        // the same tool value is not taken.
        if (row && row->factoryType() == FactoryType::Manufacture && row->manufactureType() == tool) return key;
    }
    return std::nullopt;
}

int RegistryReads::HighestLv(bool manufactureOnly) {
    const IConditionRegistry* registry = Registry();
    UserData::UserDataCore* core = User::data();
    // Both are needed: the registry says which factories to look at, the records hold their
    // levels.
    if (!registry || !core) return 0;
    int highest = 0;
    for (const std::string& key : registry->GetFactoryKeys()) {
        if (!manufactureOnly || IsManufacture(key)) highest = std::max(highest, core->facInfo()->GetLv(key));
    }
    return highest;
}
