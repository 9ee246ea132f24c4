/*
 * Gives the profit ratio and the gold nut requirement of a profit level. The getters go through
 * _GetProfitLv, which turns the level into a row and settles what happens outside the table.
 */
#include "tables/ProfitLv.h"

#include "Tessary/Log/LogEx.h"
#include "tables/LevelRows.h"
#include "tables/TableProfitLvData.h"

namespace Tables::ProfitLv {

using Tessary::BigNum;
using Tessary::Table::TableProfitLvData;
const std::vector<const TableProfitLvData*>& GetList() { return LevelRows<TableProfitLvData>(datas()); }

// With 5 rows, level 1 reads rows[0] and level 5 reads rows[4]; levels 0 and 6 log a warning and
// also read rows[4].
const TableProfitLvData* _GetProfitLv(int profitLv) {
    const auto& rows = GetList();
    if (profitLv - 1 >= 0 && profitLv - 1 < static_cast<int>(rows.size())) {
        return rows[static_cast<std::size_t>(profitLv - 1)];
    }
    LogEx::W(Log::to, " ProfitLv 범위 밖으로 벗어나는 상황이 있습니다. {0}", profitLv);
    return rows.empty() ? nullptr : rows.back();
}

BigNum GetProfitRatio(int profitLv) {
    const TableProfitLvData* row = _GetProfitLv(profitLv);
    return row ? row->profits() : BigNum(1);
}

int GetNextLvRequireCount(int profitLv) {
    const TableProfitLvData* row = _GetProfitLv(profitLv);
    return row ? row->require() : 0;
}

bool HasEnoughGoldNut(int profitLv, int userGoldNutCount) {
    const TableProfitLvData* row = _GetProfitLv(profitLv);
    return row != nullptr && userGoldNutCount >= row->require();
}

}  // namespace Tables::ProfitLv
