#pragma once

#include "tables/generated/BaseTableLogParameterData.h"

namespace Tessary::Table {

// An analytics parameter: the name sent.
class TableLogParameterData : public BaseTableLogParameterData {
public:
    void Initialize() override { BaseTableLogParameterData::Initialize(); }
};

}  // namespace Tessary::Table
