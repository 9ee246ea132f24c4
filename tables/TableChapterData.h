#pragma once

#include "tables/generated/BaseTableChapterData.h"

namespace Tessary::Table {

// A chapter of a world type's line.
class TableChapterData : public BaseTableChapterData {
public:
    using BaseTableChapterData::BaseTableChapterData;
};

}  // namespace Tessary::Table
