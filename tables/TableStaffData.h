#pragma once

#include "tables/generated/BaseTableStaffData.h"

namespace Tessary::Table {

// The look and sound of the staff of one tool.
class TableStaffData : public BaseTableStaffData {
public:
    using BaseTableStaffData::BaseTableStaffData;
};

}  // namespace Tessary::Table
