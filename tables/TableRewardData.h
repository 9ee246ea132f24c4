#pragma once

#include "tables/generated/BaseTableRewardData.h"

class ISprite;

namespace Tessary::Table {

// A reward row: what the reward grants (type and target), its name, icon, box skin and fly-in target.
class TableRewardData : public BaseTableRewardData {
public:
    void Initialize() override { BaseTableRewardData::Initialize(); }

    // The icon named by spriteName; the resource cache reports a name it does not hold.
    const ISprite* GetSprite() const;
};

}  // namespace Tessary::Table
