#pragma once

#include "tables/CurrencyType.h"
#include "tables/generated/TablesCurrency.h"

// Currency rows by currency type: the first row of a type in sheet order, remembered once found.
namespace Tables::Currency {

// The row describing the type; null after the error "잘못된 Type {0}" when no row has it (a miss is not remembered).
::Tessary::Table::TableCurrencyData* Get(CurrencyType type);

}  // namespace Tables::Currency
