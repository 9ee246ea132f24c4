/*
 * Draws a manager grade for a world by weight and finds the offer row of a world and grade.
 * GetDatas filters the table once per world; GetGrades and GetRates derive from that list, so the
 * same index means the same row in all three. PickManagerGrade relies on this when it turns a
 * drawn rate index into a grade.
 */
#include "tables/DailyShop.h"

#include <map>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Util/EnumTraits.h"
#include "core/Rands.h"
#include "tables/Managers.h"
#include "tables/ResettableCache.h"
#include "tables/TableDailyShopData.h"
#include "tables/TableManagersData.h"

namespace Tables::DailyShop {

using ::Tessary::Table::TableDailyShopData;

namespace {

// Holds the three per-world lists in one object, so they are discarded together and their indexes
// keep matching.
struct Caches {
    std::map<WorldType, std::vector<TableDailyShopData*>> datas;
    std::map<WorldType, std::vector<ManagerGrade>> grades;
    std::map<WorldType, std::vector<int>> rates;
};

Caches& Use() { return ResettableCache<Caches>(); }

}  // namespace

const std::vector<TableDailyShopData*>& GetDatas(WorldType wType) {
    auto& cache = Use().datas;
    auto it = cache.find(wType);
    if (it == cache.end()) {
        std::vector<TableDailyShopData*> rows;
        for (auto& [key, row] : datas()) {
            if (row.worldType() == wType) rows.push_back(&row);
        }
        // A world without rows is stored as an empty list and is not scanned again.
        it = cache.emplace(wType, std::move(rows)).first;
    }
    return it->second;
}

const std::vector<ManagerGrade>& GetGrades(WorldType wType) {
    auto& cache = Use().grades;
    auto it = cache.find(wType);
    if (it == cache.end()) {
        std::vector<ManagerGrade> grades;
        // GetDatas fills the datas map, not this one, so the reference held in cache is
        // undisturbed.
        for (const TableDailyShopData* row : GetDatas(wType)) grades.push_back(row->managerGrade());
        it = cache.emplace(wType, std::move(grades)).first;
    }
    return it->second;
}

const std::vector<int>& GetRates(WorldType wType) {
    auto& cache = Use().rates;
    auto it = cache.find(wType);
    if (it == cache.end()) {
        std::vector<int> rates;
        for (const TableDailyShopData* row : GetDatas(wType)) rates.push_back(row->apperRate());
        it = cache.emplace(wType, std::move(rates)).first;
    }
    return it->second;
}

std::optional<ManagerGrade> PickManagerGrade(WorldType wType) {
    const std::vector<ManagerGrade>& grades = GetGrades(wType);
    // With rates 70 and 30, index 1 selects the second row's grade. The check below turns an index
    // outside the list into nullopt instead of an out-of-bounds read.
    const int idx = Rands::WeightedRandomIdx(GetRates(wType));
    if (idx < 0 || static_cast<std::size_t>(idx) >= grades.size()) {
        LogEx::E(Log::Table, "No daily-shop grade of positive weight in the world {0}",
                 std::string(::Tessary::EnumTraits<WorldType>::Name(wType)));
        return std::nullopt;
    }
    return grades[static_cast<std::size_t>(idx)];
}

TableDailyShopData* GetData(WorldType wType, ManagerGrade grade) {
    for (TableDailyShopData* row : GetDatas(wType)) {
        if (row->managerGrade() == grade) return row;
    }
    return nullptr;
}

TableDailyShopData* GetData(const std::string& manKey) {
    const auto* manager = Tables::Managers::Get(manKey);
    return manager ? GetData(manager->worldType(), manager->managerGrade()) : nullptr;
}

}  // namespace Tables::DailyShop
