#pragma once

#include "tables/CurrencyType.h"
#include "tables/TopBarType.h"

// Which top-bar counter shows a currency, so a purchase can raise the counter of what it spends.
struct TopBarModeEx {
    // The currency row's counter; None for a currency without a row (the table logs the miss).
    static TopBarType ToTopBarType(CurrencyType type);
};
