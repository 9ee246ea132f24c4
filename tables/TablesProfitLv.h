#pragma once

#include <vector>

#include "Tessary/BigNum/BigNum.h"

class TableProfitLvData;

// Profit levels by position: level n is row n - 1. A level outside the table reads the last row, with a warning.
namespace Tables::ProfitLv {

const std::vector<const TableProfitLvData*>& GetList();
// Null only when the table has no rows.
const TableProfitLvData* _GetProfitLv(int profitLv);
// 1 when the table has no rows.
BigNum GetProfitRatio(int profitLv);
int GetNextLvRequireCount(int profitLv);
bool HasEnoughGoldNut(int profitLv, int userGoldNutCount);

}  // namespace Tables::ProfitLv
