#pragma once

#include <string>

#include "kinds/AnimKind.h"
#include "tables/generated/BaseTableSpineData.h"

namespace Tessary::Table {

// A skeleton: its asset, skins and the animation name of each action.
class TableSpineData : public BaseTableSpineData {
public:
    void Initialize() override { BaseTableSpineData::Initialize(); }

    // The animation column of that action; a value outside AnimKind throws std::out_of_range ("animkind").
    const std::string& GetAnimName(AnimKind animkind) const;
};

}  // namespace Tessary::Table
