#pragma once

#include "tables/generated/BaseTableTessaryLocalizationData.h"

namespace Tessary::Table {

// A framework text in each language's column.
class TableTessaryLocalizationData : public BaseTableTessaryLocalizationData {
public:
    void Initialize() override { BaseTableTessaryLocalizationData::Initialize(); }
};

}  // namespace Tessary::Table
