#pragma once

#include <vector>

#include "tables/generated/BaseTableManagerUpData.h"

namespace Tessary::Table {

// What each grade needs to raise a manager from this level to the next, by grade - 1.
class TableManagerUpData : public BaseTableManagerUpData {
public:
    using BaseTableManagerUpData::BaseTableManagerUpData;

    void Initialize() override;

    std::vector<int> reqCards;
    std::vector<int> reqAssets;
};

}  // namespace Tessary::Table
