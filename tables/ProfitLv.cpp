#include "tables/ProfitLv.h"

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "tables/TableProfitLvData.h"

namespace Tables::ProfitLv {

using Tessary::BigNum;
using Tessary::Table::TableProfitLvData;
namespace {

std::vector<const TableProfitLvData*>& Rows() {
    static std::vector<const TableProfitLvData*> rows;
    return rows;
}

void Reset() { Rows().clear(); }

}  // namespace

const std::vector<const TableProfitLvData*>& GetList() {
    auto& rows = Rows();
    if (rows.empty()) {
        Tessary::SingletonRegistry::Enrol(&Reset);
        rows.reserve(datas().size());
        for (const auto& [key, row] : datas()) rows.push_back(&row);
    }
    return rows;
}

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
