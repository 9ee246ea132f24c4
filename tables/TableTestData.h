#pragma once

#include "tables/generated/BaseTableTestData.h"

namespace Tessary::Table {

// A Test row: the shape of a Define row, kept for trying the table pipeline; the game never reads it.
class TableTestData : public BaseTableTestData {
public:
    void Initialize() override { BaseTableTestData::Initialize(); }
};

}  // namespace Tessary::Table
