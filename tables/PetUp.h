#pragma once

#include <vector>

#include "tables/generated/TablesPetUp.h"

// Pet levels by position: level n is row n, from 0 (not owned; its price is the purchase).
namespace Tables::PetUp {

const std::vector<const Tessary::Table::TablePetUpData*>& GetList();
// std::out_of_range for a level outside 0 to the row count - 1; callers ask IsMaxLv first.
const Tessary::Table::TablePetUpData* GetDataWithLv(int lv);
int GetNextLevelReqPetCoin(int curLv);
bool IsMaxLv(int lv);

}  // namespace Tables::PetUp
