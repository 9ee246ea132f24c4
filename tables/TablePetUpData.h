#pragma once

#include "tables/generated/BaseTablePetUpData.h"

namespace Tessary::Table {

// The pet coins that take a pet from this level to the next; level 0 is the purchase.
class TablePetUpData : public BaseTablePetUpData {
public:
    using BaseTablePetUpData::BaseTablePetUpData;
};

}  // namespace Tessary::Table
