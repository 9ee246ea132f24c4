#pragma once

#include <cstdint>

#include "kinds/AssetKind.h"

// The scrap that the products still on the belts were made of, which the facade gives back when a world is left.
class IBeltScrap {
public:
    virtual ~IBeltScrap() = default;

    // In the produce factory's scrap currency; none (amount 0) when the belts are empty or no produce factory
    // stands.
    struct ScrapOnBelt {
        AssetKind kind = AssetKind::NONE;
        int64_t amount = 0;
    };
    virtual ScrapOnBelt GetScrapOnBelt() const = 0;
};
