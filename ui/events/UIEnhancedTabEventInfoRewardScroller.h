#pragma once

#include <string>

// The reward track of the event info popup, as far as its cells read it: one row model per pass level.
struct UIEnhancedTabEventInfoRewardScroller {
    struct CellModel {
        // The EventPass row key of the level.
        std::string passKey;
    };
};
