#pragma once

#include "tables/generated/BaseTablePetData.h"

namespace Tessary::Table {

// A pet: its manager, its stat and how the stat grows with the pet's level.
class TablePetData : public BaseTablePetData {
public:
    using BaseTablePetData::BaseTablePetData;
};

}  // namespace Tessary::Table
