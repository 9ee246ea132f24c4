#pragma once

#include "tables/generated/BaseTableLocalizeData.h"

namespace Tessary::Table {

// A game text in each language's column.
class TableLocalizeData : public BaseTableLocalizeData {
public:
    void Initialize() override { BaseTableLocalizeData::Initialize(); }
};

}  // namespace Tessary::Table
