#pragma once

#include "tables/generated/BaseTableStaffData.h"

// The look and sound of the staff of one tool.
class TableStaffData : public BaseTableStaffData {
public:
    using BaseTableStaffData::BaseTableStaffData;
};
