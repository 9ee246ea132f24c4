#pragma once

#include <optional>
#include <string>

#include "kinds/WorldType.h"

// The shop products that belong to a world type.
struct WorldTypeEx {
    // The premium event pass of an event world; the main world has none.
    static std::optional<std::string> ShopPassKey(WorldType type);
    // The advert that refreshes the world's daily manager offers.
    static std::string ShopDailyManagerResetKey(WorldType type);
};
