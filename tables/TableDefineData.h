#pragma once

#include "tables/generated/BaseTableDefineData.h"

namespace Tessary::Table {

// A tuning constant: a number (value) and, for the few text constants, valueStr.
class TableDefineData : public BaseTableDefineData {
public:
    void Initialize() override { BaseTableDefineData::Initialize(); }
};

}  // namespace Tessary::Table
