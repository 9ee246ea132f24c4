/*
 * Computes a research's effect, time and cost at a level from the row's columns.
 */
#include "tables/TableResearchData.h"

#include <algorithm>

#include "Tessary/Log/LogEx.h"

namespace Tessary::Table {

float TableResearchData::GetEffectValue(int rLv) const {
    // Level 0 has no effect; the formula would give one step below the base. With base 5 and step
    // 2, level 1 gives 5 and level 3 gives 9.
    if (rLv == 0) return 0.0f;
    return effectVal() + effectIncVal() * static_cast<float>(rLv - 1);
}

int TableResearchData::GetResearchTime(int rLv) const {
    const auto& list = times();
    // A row without times is broken data; it is reported rather than read past its end.
    if (list.empty()) {
        ::LogEx::E(::Log::Table, "Research {0} has no research times", Key());
        return 0;
    }
    const int last = static_cast<int>(list.size()) - 1;
    // With times {60, 120, 300}, level 1 gives 120, level 5 gives 300 and a negative level gives
    // 60.
    return list[static_cast<std::size_t>(std::clamp(rLv, 0, last))];
}

int TableResearchData::GetResearchCost(int rLv) const {
    // Computed in 64 bits so that a high level does not overflow int before the cap applies. With
    // base 100, step 50 and maximum 220, level 2 costs 200 and level 3 costs 220.
    const int64_t cost = static_cast<int64_t>(costVal()) + static_cast<int64_t>(rLv) * costIncVal();
    return static_cast<int>(std::min<int64_t>(cost, costMaxVal()));
}

bool TableResearchData::IsMaxLv(int rLv) const { return rLv >= maxLv(); }

}  // namespace Tessary::Table
