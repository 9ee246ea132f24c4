#pragma once

#include "tables/generated/BaseTableLogEventData.h"

namespace Tessary::Table {

// An analytics event: the name sent and whether it is sent at all.
class TableLogEventData : public BaseTableLogEventData {
public:
    void Initialize() override { BaseTableLogEventData::Initialize(); }
};

}  // namespace Tessary::Table
