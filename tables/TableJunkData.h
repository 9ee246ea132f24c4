#pragma once

#include <string>
#include <vector>

#include "tables/generated/BaseTableJunkData.h"

namespace Tessary::Table {

// A kind of junk: its look, hit points and the scraps it drops.
class TableJunkData : public BaseTableJunkData {
public:
    using BaseTableJunkData::BaseTableJunkData;

    // One scrap key drawn from the drop list; empty when the list is.
    std::string PickScrap() const;
    // count scrap keys, each drawn on its own; none for a count of 0 or less.
    std::vector<std::string> GenerateScraps(int count) const;
    // One piece as PickScrap draws it, written into out (empty without a list).
    void PickScrapInto(std::string& out) const;
    // The scraps dropped when the junk breaks.
    std::vector<std::string> GenerateScrapsWhenDie() const;
};

}  // namespace Tessary::Table
