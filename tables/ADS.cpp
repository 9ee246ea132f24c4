/*
 * Draws an advert drone for a world in two parallel lists: the keys, grouped by world once and
 * cached, and their weights, read again from the rows for each draw. The drawn index is a position
 * in both, so their order and length must stay the same.
 */
#include "tables/ADS.h"

#include <map>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Util/EnumTraits.h"
#include "core/Rands.h"
#include "tables/ADSType.h"
#include "tables/ResettableCache.h"
#include "tables/TableADSData.h"

namespace Tables::ADS {

namespace {

struct Caches {
    // Keyed by the world type's name.
    std::map<std::string, std::vector<std::string>> adDroneKeys;
    // One list for all worlds: the next call of _GetRandDroneRatios overwrites what an earlier one
    // returned.
    std::vector<int> ratios;
};

Caches& Use() { return ResettableCache<Caches>(); }

std::string NameOf(WorldType type) { return std::string(::Tessary::EnumTraits<WorldType>::Name(type)); }

}  // namespace

const std::vector<std::string>& GetDroneADKeys(WorldType type) {
    static const std::vector<std::string> none;
    auto& keys = Use().adDroneKeys;
    // An empty map means not built yet. One pass groups the Drone rows of every world, so later
    // calls only look up.
    if (keys.empty()) {
        for (auto& [key, row] : datas()) {
            if (row.adsType() == ADSType::Drone) keys[NameOf(row.worldType())].push_back(key);
        }
    }
    const auto it = keys.find(NameOf(type));
    // find() adds no entry for a world without drones; such a world gets the shared empty list.
    return it == keys.end() ? none : it->second;
}

const std::vector<int>& _GetRandDroneRatios(WorldType type) {
    auto& ratios = Use().ratios;
    ratios.clear();
    for (const std::string& key : GetDroneADKeys(type)) {
        const auto* row = Get(key);
        // A missing row still takes a place, with weight 0, because leaving it out would shift
        // every later weight onto the wrong key.
        ratios.push_back(row ? row->appearRate() : 0);
    }
    return ratios;
}

std::string GetRandAdKey(WorldType type) {
    const std::vector<std::string>& keys = GetDroneADKeys(type);
    // With keys a, b, c and weights 10, 0, 30, index 2 returns c. An index outside the keys, as
    // for a world with no keys at all, is logged and gives an empty key.
    const int idx = Rands::WeightedRandomIdx(_GetRandDroneRatios(type));
    if (idx < 0 || static_cast<std::size_t>(idx) >= keys.size()) {
        LogEx::E(Log::Table, "No drone advert of positive weight in the world {0}", NameOf(type));
        return {};
    }
    return keys[static_cast<std::size_t>(idx)];
}

}  // namespace Tables::ADS
