#pragma once

#include "tables/generated/BaseTableCurrencyData.h"

namespace Tessary::Table {

// A currency row: how prices in it are paid, its top-bar counter, icon and name.
class TableCurrencyData : public BaseTableCurrencyData {
public:
    void Initialize() override { BaseTableCurrencyData::Initialize(); }
};

}  // namespace Tessary::Table
