/*
 * Both lookups are plain switches over the world type that return fixed shop keys.
 */
#include "userdata/WorldTypeEx.h"

#include <stdexcept>

std::optional<std::string> WorldTypeEx::ShopPassKey(WorldType type) {
    switch (type) {
        case WorldType::Main:
            return std::nullopt;
        case WorldType::GoldMine:
            return "Shop_Event_Pass_GoldMine_Premium";
        case WorldType::Galaxy:
            return "Shop_Event_Pass_Galaxy";
        case WorldType::DiamondMine:
            return "Shop_Event_Pass_Diamond";
    }
    // Reached for a value outside the cases above, such as an integer cast to the enum. A new
    // world type needs its own case in both switches, or its lookups end here.
    throw std::out_of_range("type");
}

std::string WorldTypeEx::ShopDailyManagerResetKey(WorldType type) {
    switch (type) {
        case WorldType::Main:
            return "Shop_Main_ADS_DailyManagerReset";
        case WorldType::GoldMine:
            return "Shop_Event_ADS_DailyManagerReset";
        case WorldType::Galaxy:
            return "Shop_Event_ADS_DailyManagerReset_Galaxy";
        case WorldType::DiamondMine:
            return "Shop_Event_ADS_DailyManagerReset_Diamond";
    }
    throw std::out_of_range("type");
}
