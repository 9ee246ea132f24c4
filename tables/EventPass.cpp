/*
 * Serves the pass rows of a world by position, level or reward track. GetList filters the table
 * once per world and keeps pointers to its rows until Reset clears them; the other lookups all
 * start from that list.
 */
#include "tables/EventPass.h"

#include <algorithm>
#include <map>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "tables/TableEventPassData.h"

namespace Tables::EventPass {

using ::Tessary::Table::TableEventPassData;

namespace {

std::map<WorldType, std::vector<TableEventPassData*>>& Cache() {
    static std::map<WorldType, std::vector<TableEventPassData*>> cache;
    return cache;
}

void Reset() { Cache().clear(); }

}  // namespace

const std::vector<TableEventPassData*>& GetList(WorldType wType) {
    ::Tessary::SingletonRegistry::Enrol(&Reset);
    auto& cache = Cache();
    auto it = cache.find(wType);
    if (it == cache.end()) {
        std::vector<TableEventPassData*> rows;
        for (auto& [key, row] : datas()) {
            if (row.worldType() == wType) rows.push_back(&row);
        }
        it = cache.emplace(wType, std::move(rows)).first;
    }
    return it->second;
}

TableEventPassData* Get(WorldType type, int eventLv) {
    const auto& rows = GetList(type);
    if (rows.empty()) return nullptr;
    // A position outside on either side ends here: a negative one gives the last row too, not the
    // first.
    if (eventLv < 0 || static_cast<std::size_t>(eventLv) >= rows.size()) return rows.back();
    return rows[static_cast<std::size_t>(eventLv)];
}

int GetMaxLv(WorldType type) { return static_cast<int>(GetList(type).size()); }

// A world without rows gives -1.
int GetLastIndex(WorldType type) { return GetMaxLv(type) - 1; }

bool IsMax(WorldType wType, int eventLv) {
    const auto& rows = GetList(wType);
    // Uses the level written in the last row, not the row count that GetMaxLv returns.
    return !rows.empty() && eventLv >= rows.back()->level();
}

std::vector<RewardInfo> GetHighestRewardInfos(WorldType wType, EventRewardType kind, int count) {
    const auto& rows = GetList(wType);
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge
    // number. With five rows and count 2, the rows at positions 3 and 4 are read.
    const std::size_t take = std::min(rows.size(), static_cast<std::size_t>(std::max(count, 0)));
    std::vector<RewardInfo> infos;
    infos.reserve(take);
    for (std::size_t i = rows.size() - take; i < rows.size(); ++i) infos.push_back(rows[i]->GetRewardInfo(kind));
    return infos;
}

}  // namespace Tables::EventPass
