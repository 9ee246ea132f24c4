#pragma once

#include "tables/generated/BaseTableScrapData.h"

namespace Tessary::Table {

// A kind of scrap: its sprite.
class TableScrapData : public BaseTableScrapData {
public:
    using BaseTableScrapData::BaseTableScrapData;
};

}  // namespace Tessary::Table
