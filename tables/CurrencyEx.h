#pragma once

#include "tables/CurrencyType.h"

class ISprite;

namespace Tables {

// What screens ask of a currency type.
struct CurrencyEx {
    // The icon named by the currency's row; null when the row names none (no sprite is asked for) or is missing.
    static const ISprite* GetIcon(CurrencyType type);
};

}  // namespace Tables
