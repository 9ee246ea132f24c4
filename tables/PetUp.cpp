#include "tables/PetUp.h"

#include "tables/LevelRows.h"
#include "tables/TablePetUpData.h"

namespace Tables::PetUp {

using Tessary::Table::TablePetUpData;
const std::vector<const TablePetUpData*>& GetList() { return LevelRows<TablePetUpData>(datas()); }

const TablePetUpData* GetDataWithLv(int lv) { return GetList().at(static_cast<std::size_t>(lv)); }

int GetNextLevelReqPetCoin(int curLv) { return GetDataWithLv(curLv)->petcoinValue(); }

// An empty table has no level to reach: every level counts as the top.
bool IsMaxLv(int lv) {
    const auto& rows = GetList();
    return rows.empty() || lv >= rows.back()->level();
}

}  // namespace Tables::PetUp
