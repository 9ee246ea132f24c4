#pragma once

#include "tables/generated/BaseTablePackageData.h"

namespace Tessary::Table {

// A package row: the key alone; the game never reads the table.
class TablePackageData : public BaseTablePackageData {
public:
    void Initialize() override { BaseTablePackageData::Initialize(); }
};

}  // namespace Tessary::Table
