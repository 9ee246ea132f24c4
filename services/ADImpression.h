/*
 * Holds the placement names sent with advert logs and the functions that choose between a main and
 * an event name by world type. The names are string constants, so the returned pointers stay valid
 * for the whole run and are not to be freed.
 */
#pragma once

#include "kinds/WorldType.h"

// The advert placements as analytics names them. The shop's placements are a column of its rows.
struct ADImpression {
    // The value is what analytics receives, so changing a string splits that placement's
    // statistics in two.
    static constexpr const char* DRONE_MAIN = "DRONE_MAIN";
    static constexpr const char* DRONE_EVENT = "DRONE_EVENT";
    static constexpr const char* QUEST_MAIN = "QUEST_MAIN";
    static constexpr const char* QUEST_EVENT = "QUEST_EVENT";
    // Has no event twin and no selector: it is used as it stands in whichever world.
    static constexpr const char* MISSING_GOLD_NUT = "MISSING_GOLD_NUT";
    static constexpr const char* DAILY_MANAGER_MAIN = "DAILY_MANAGER_MAIN";
    static constexpr const char* DAILY_MANAGER_EVENT = "DAILY_MANAGER_EVENT";
    // The shop names come in main and event pairs too, but no function here chooses between them.
    static constexpr const char* SHOP_GEM_MAIN = "SHOP_GEM_MAIN";
    static constexpr const char* SHOP_GEM_EVENT = "SHOP_GEM_EVENT";
    static constexpr const char* SHOP_FREE_PACKAGE_MAIN = "SHOP_FREE_PACKAGE_MAIN";
    static constexpr const char* SHOP_FREE_PACKAGE_EVENT = "SHOP_FREE_PACKAGE_EVENT";
    static constexpr const char* SHOP_GACHABOX_NORMAL_MAIN = "SHOP_GACHABOX_NORMAL_MAIN";
    static constexpr const char* SHOP_GACHABOX_NORMAL_EVENT = "SHOP_GACHABOX_NORMAL_EVENT";
    static constexpr const char* SHOP_GACHABOX_PREMIUM_MAIN = "SHOP_GACHABOX_PREMIUM_MAIN";
    static constexpr const char* SHOP_GACHABOX_PREMIUM_EVENT = "SHOP_GACHABOX_PREMIUM_EVENT";
    static constexpr const char* BOOSTER_MAIN = "BOOSTER_MAIN";
    static constexpr const char* BOOSTER_EVENT = "BOOSTER_EVENT";
    static constexpr const char* OFFLINE_REWARD_MAIN = "OFFLINE_REWARD_MAIN";
    static constexpr const char* OFFLINE_REWARD_EVENT = "OFFLINE_REWARD_EVENT";

    // The main world's placement or the event worlds' one; a world type outside 0 to 3 throws
    // std::out_of_range naming "worldType".
    static const char* Drone(WorldType worldType);
    // The selectors below follow the same rule as Drone.
    static const char* Quest(WorldType worldType);
    static const char* DailyManager(WorldType worldType);
    static const char* Booster(WorldType worldType);
    static const char* OfflineReward(WorldType worldType);
};
