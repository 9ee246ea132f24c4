#pragma once

#include <vector>

#include "kinds/RewardInfo.h"
#include "tables/EventRewardType.h"
#include "tables/generated/TablesEventPass.h"
#include "kinds/WorldType.h"

// The event pass of each event world: its rows in sheet order, row n (from 0) being level n + 1.
namespace Tables::EventPass {

// The world's rows; built on first request and the same list every time.
const std::vector<::Tessary::Table::TableEventPassData*>& GetList(WorldType wType);
// The row at that position; the last row for a position outside the list, null for a world without rows.
::Tessary::Table::TableEventPassData* Get(WorldType type, int eventLv);
int GetMaxLv(WorldType type);
int GetLastIndex(WorldType type);
// Whether the level reaches the level of the world's last row; false for a world without rows.
bool IsMax(WorldType wType, int eventLv);
// The rewards of the world's last count rows in sheet order (fewer when the world has fewer rows).
std::vector<RewardInfo> GetHighestRewardInfos(WorldType wType, EventRewardType kind, int count);

}  // namespace Tables::EventPass
