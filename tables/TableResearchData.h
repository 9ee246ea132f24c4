#pragma once

#include "tables/generated/BaseTableResearchData.h"

namespace Tessary::Table {

// One research: its stat effect, cost and time curves, and the researches it reveals. rLv is the research's
// current level, 0 when the player does not have it.
class TableResearchData : public BaseTableResearchData {
public:
    using BaseTableResearchData::BaseTableResearchData;

    float GetEffectValue(int rLv) const;
    // Seconds; the last entry of the times serves every higher level.
    int GetResearchTime(int rLv) const;
    int GetResearchCost(int rLv) const;
    bool IsMaxLv(int rLv) const;
};

}  // namespace Tessary::Table
