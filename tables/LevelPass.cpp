/*
 * Collects the pass keys of one type into a static list, and can then sort that same list in
 * place.
 */
#include "tables/LevelPass.h"

#include <algorithm>

#include "tables/LvPassSortByAscending.h"
#include "tables/TableLevelPassData.h"

namespace Tables::LevelPass {

namespace {

std::vector<std::string>& List() {
    static std::vector<std::string> list;
    return list;
}

}  // namespace

const std::vector<std::string>& GetList(PassType type) {
    auto& list = List();
    list.clear();
    for (auto& [key, row] : datas()) {
        if (row.passType() == type) list.push_back(key);
    }
    return list;
}

const std::vector<std::string>& GetListWithSorted(PassType type) {
    GetList(type);
    auto& list = List();
    const LvPassSortByAscending sorter;
    // The comparer looks up rows and received records anew for each comparison; std::sort leaves
    // the order of equal priorities open.
    std::sort(list.begin(), list.end(),
              [&](const std::string& a, const std::string& b) { return sorter.Compare(a, b) < 0; });
    return list;
}

}  // namespace Tables::LevelPass
