#pragma once

#include "tables/generated/BaseTableStoryData.h"

namespace Tessary::Table {

// One line of a story scene.
class TableStoryData : public BaseTableStoryData {
public:
    using BaseTableStoryData::BaseTableStoryData;

    void Initialize() override;

    // The speaker's stage slot counted from 0; a figure in an odd slot faces the other way.
    int slotIdx = 0;
};

}  // namespace Tessary::Table
