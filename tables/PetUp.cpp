#include "tables/PetUp.h"

#include "Tessary/Singleton/SingletonRegistry.h"
#include "tables/TablePetUpData.h"

namespace Tables::PetUp {

using Tessary::Table::TablePetUpData;
namespace {

std::vector<const TablePetUpData*>& Rows() {
    static std::vector<const TablePetUpData*> rows;
    return rows;
}

void Reset() { Rows().clear(); }

}  // namespace

const std::vector<const TablePetUpData*>& GetList() {
    auto& rows = Rows();
    if (rows.empty()) {
        Tessary::SingletonRegistry::Enrol(&Reset);
        rows.reserve(datas().size());
        for (const auto& [key, row] : datas()) rows.push_back(&row);
    }
    return rows;
}

const TablePetUpData* GetDataWithLv(int lv) { return GetList().at(static_cast<std::size_t>(lv)); }

int GetNextLevelReqPetCoin(int curLv) { return GetDataWithLv(curLv)->petcoinValue(); }

// An empty table has no level to reach: every level counts as the top.
bool IsMaxLv(int lv) {
    const auto& rows = GetList();
    return rows.empty() || lv >= rows.back()->level();
}

}  // namespace Tables::PetUp
