#pragma once

#include "tables/generated/BaseTableLaboratoryData.h"

namespace Tessary::Table {

// A laboratory room; a negative gem price marks the package laboratory.
class TableLaboratoryData : public BaseTableLaboratoryData {
public:
    using BaseTableLaboratoryData::BaseTableLaboratoryData;
};

}  // namespace Tessary::Table
