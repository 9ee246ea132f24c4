/*
 * Maps a currency to its top-bar counter through the currency table's row.
 */
#include "ui/lobby/TopBarModeEx.h"

#include "tables/Currency.h"

TopBarType TopBarModeEx::ToTopBarType(CurrencyType type) {
    const auto* row = Tables::Currency::Get(type);
    return row != nullptr ? row->topBarType() : TopBarType::None;
}
