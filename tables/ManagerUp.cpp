/*
 * Reads manager levels and the cards and assets needed for the next one out of a list ordered by
 * level. Level and grade both count from 1 and are turned into positions before a checked read.
 */
#include "tables/ManagerUp.h"

#include "tables/LevelRows.h"
#include "tables/TableManagerUpData.h"

namespace Tables::ManagerUp {

using Tessary::Table::TableManagerUpData;
namespace {

// Level 0 gives -1, which wraps to a huge position, so at() throws instead of reading before the
// list.
std::size_t Position(int lv) { return static_cast<std::size_t>(lv - 1); }
std::size_t GradeIndex(int grade) { return static_cast<std::size_t>(grade - 1); }

}  // namespace

const std::vector<const TableManagerUpData*>& GetList() { return LevelRows<TableManagerUpData>(datas()); }

const TableManagerUpData* GetDataWithLv(int lv) { return GetList().at(Position(lv)); }

// An empty table has no level to reach: every level counts as the top.
bool IsMaxLv(int lv) { return GetList().empty() || lv >= GetMaxLv(); }

int GetMaxLv() {
    const auto& rows = GetList();
    return rows.empty() ? 0 : rows.back()->level();
}

int GetNextLevelReqCardCount(int curLv, int grade) { return GetDataWithLv(curLv)->reqCards.at(GradeIndex(grade)); }

int GetNextLevelRequireCount(int curLv, int grade) { return GetDataWithLv(curLv)->reqAssets.at(GradeIndex(grade)); }

// At the top level the answer is false however many cards are held.
bool HasEnoughCard(int curLv, int grade, int curCardCount) {
    return curCardCount >= GetNextLevelReqCardCount(curLv, grade) && !IsMaxLv(curLv);
}

}  // namespace Tables::ManagerUp
