/*
 * Picks the advert placement name for a feature from the kind of world it is shown in. Each
 * function passes its pair of names to one shared switch.
 */
#include "services/ADImpression.h"

#include <stdexcept>

namespace {

// The three event worlds share one name: Drone for Galaxy gives DRONE_EVENT.
const char* ByWorld(WorldType worldType, const char* main, const char* event) {
    switch (worldType) {
        case WorldType::Main:
            return main;
        case WorldType::GoldMine:
        case WorldType::Galaxy:
        case WorldType::DiamondMine:
            return event;
    }
    // Reached by a number cast to WorldType that matches none of the cases.
    throw std::out_of_range("worldType");
}

}  // namespace

const char* ADImpression::Drone(WorldType worldType) { return ByWorld(worldType, DRONE_MAIN, DRONE_EVENT); }
const char* ADImpression::Quest(WorldType worldType) { return ByWorld(worldType, QUEST_MAIN, QUEST_EVENT); }
const char* ADImpression::DailyManager(WorldType worldType) {
    return ByWorld(worldType, DAILY_MANAGER_MAIN, DAILY_MANAGER_EVENT);
}
const char* ADImpression::Booster(WorldType worldType) { return ByWorld(worldType, BOOSTER_MAIN, BOOSTER_EVENT); }
const char* ADImpression::OfflineReward(WorldType worldType) {
    return ByWorld(worldType, OFFLINE_REWARD_MAIN, OFFLINE_REWARD_EVENT);
}
