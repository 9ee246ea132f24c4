#pragma once

#include <vector>

#include "Tessary/Singleton/SingletonRegistry.h"

namespace Tables {

// The rows of a level table in key order, gathered on first use and dropped when the singletons reset (a test or a
// table reload then gathers them again from the current data). One list per row type.
template <class Row, class Datas>
const std::vector<const Row*>& LevelRows(Datas& datas) {
    static std::vector<const Row*> rows;
    if (rows.empty()) {
        Tessary::SingletonRegistry::Enrol(+[] { rows.clear(); });
        rows.reserve(datas.size());
        for (const auto& [key, row] : datas) rows.push_back(&row);
    }
    return rows;
}

}  // namespace Tables
