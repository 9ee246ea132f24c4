/*
 * Finds the row for a STAT value by scanning the table and remembers a pointer to it until the
 * singleton reset. The icon lookup uses the same search and leaves the choice for the world to the
 * row.
 */
#include "tables/Stat.h"

#include <unordered_map>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "tables/TableStatData.h"

namespace Tables::Stat {

using Tessary::Table::TableStatData;
namespace {

std::unordered_map<STAT, const TableStatData*>& Found() {
    static std::unordered_map<STAT, const TableStatData*> found;
    return found;
}

void Reset() { Found().clear(); }

}  // namespace

const TableStatData* Get(STAT kind) {
    auto& found = Found();
    if (const auto hit = found.find(kind); hit != found.end()) return hit->second;
    for (const auto& [key, row] : datas()) {
        if (row.stat() == kind) {
            // Enrolled before the pointer is stored, so no remembered row can outlive a reset.
            Tessary::SingletonRegistry::Enrol(&Reset);
            found.emplace(kind, &row);
            return &row;
        }
    }
    LogEx::E(Log::to, "{0} 이 일치하는 데이터가 없습니다.", Tessary::EnumToString(kind));
    return nullptr;
}

const ISprite* GetIcon(STAT kind, WorldType wType) {
    const TableStatData* row = Get(kind);
    return row ? row->GetIcon(wType) : nullptr;
}

}  // namespace Tables::Stat
