#pragma once

#include <vector>

#include "tables/generated/TablesManagerUp.h"

// Manager levels by position: level n is row n - 1, and the last row's level is the top.
namespace Tables::ManagerUp {

const std::vector<const Tessary::Table::TableManagerUpData*>& GetList();
// std::out_of_range for a level outside 1 to the row count, or a grade outside 1 to 3.
const Tessary::Table::TableManagerUpData* GetDataWithLv(int lv);
bool IsMaxLv(int lv);
int GetMaxLv();
int GetNextLevelReqCardCount(int curLv, int grade);
int GetNextLevelRequireCount(int curLv, int grade);
bool HasEnoughCard(int curLv, int grade, int curCardCount);

}  // namespace Tables::ManagerUp
