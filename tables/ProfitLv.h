#pragma once

#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "tables/generated/TablesProfitLv.h"

// Profit levels by position: level n is row n - 1. A level outside the table reads the last row, with a warning.
namespace Tables::ProfitLv {

const std::vector<const Tessary::Table::TableProfitLvData*>& GetList();
// Null only when the table has no rows.
const Tessary::Table::TableProfitLvData* _GetProfitLv(int profitLv);
// 1 when the table has no rows.
Tessary::BigNum GetProfitRatio(int profitLv);
int GetNextLvRequireCount(int profitLv);
bool HasEnoughGoldNut(int profitLv, int userGoldNutCount);

}  // namespace Tables::ProfitLv
