/*
 * Sorts pachinko prizes by world type into weighted and fixed ones, draws from the weighted ones
 * and picks the machine's sprites. The first request builds the lists for the whole table, and
 * later ones read them until ResetCaches. A failed draw is logged once per world type and gives an
 * empty key.
 */
#include "tables/Pachinko.h"

#include <set>
#include <stdexcept>

#include "Tessary/Collections/OrderedMap.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/Util/EnumTraits.h"
#include "core/Rands.h"
#include "flow/ResourceManager.h"
#include "tables/TablePachinkoData.h"

namespace Tables::Pachinko {

namespace {

// World type name -> its prizes.
Tessary::OrderedMap<std::string, PachinkoRewards>& Rewards() {
    static Tessary::OrderedMap<std::string, PachinkoRewards> rewards;
    return rewards;
}

// World types whose undrawable strip was reported already: the strip asks again at every box it recycles.
std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}

// Clearing the reports together with the prizes lets a world type that still cannot be drawn be
// logged again after a reset.
void ResetCaches() {
    Rewards().clear();
    Reported().clear();
}

}  // namespace

// The returned pointer leads into the cache, so it must not be kept across ResetCaches.
const PachinkoRewards* _GetReward(WorldType wType) {
    Tessary::SingletonRegistry::Enrol(&ResetCaches);
    auto& rewards = Rewards();
    // Emptiness serves as the "not built yet" mark, so a table without rows is scanned again on
    // the next call.
    if (rewards.empty()) {
        for (const auto& [key, row] : datas()) {
            PachinkoRewards& entry = rewards[Tessary::EnumToString(row.worldType())];
            // randKeys and rates must grow together, because an index drawn from rates is used on
            // randKeys. With weights 5, 0 and 20, rates is {5, 20} and index 1 means the third
            // row.
            if (row.rate() != 0) {
                entry.randKeys.push_back(key);
                entry.rates.push_back(row.rate());
            } else {
                entry.normalKeys.push_back(key);
            }
        }
    }
    const auto it = rewards.find(Tessary::EnumToString(wType));
    return it != rewards.end() ? &it->second : nullptr;
}

std::string GetRandRewardKey(WorldType worldType) {
    const PachinkoRewards* prizes = _GetReward(worldType);
    const int idx = prizes != nullptr ? Rands::WeightedRandomIdx(prizes->rates) : -1;
    // No weighted prize to draw is broken data; it is reported instead of indexing before the list.
    if (idx < 0) {
        // insert reports true only for a name not yet in the set, which limits the log to the
        // first failure.
        if (Reported().insert(Tessary::EnumToString(worldType)).second) {
            LogEx::E(Log::Pachinko, "No pachinko prize can be drawn for {0}", Tessary::EnumToString(worldType));
        }
        return std::string();
    }
    return prizes->randKeys[static_cast<std::size_t>(idx)];
}

const std::vector<std::string>& GetNormalRewardKeys(WorldType worldType) {
    // Static, so that the reference returned for a world type without prizes stays valid after the
    // call.
    static const std::vector<std::string> none;
    const PachinkoRewards* prizes = _GetReward(worldType);
    return prizes != nullptr ? prizes->normalKeys : none;
}

const ISprite* GetRewardBGSprite(const std::string& name) { return ResourceManager::In()->GetSprite(name); }

const ISprite* GetPachinkoBallSprite(BallType type) {
    switch (type) {
        case BallType::X1:
            return ResourceManager::In()->GetSprite("ball_bronze");
        case BallType::X2:
            return ResourceManager::In()->GetSprite("ball_gold");
        case BallType::X3:
            return ResourceManager::In()->GetSprite("ball_ranbow");
    }
    // Reached only by a value that matches none of the cases, such as an integer cast to BallType.
    throw std::invalid_argument("type");
}

}  // namespace Tables::Pachinko
