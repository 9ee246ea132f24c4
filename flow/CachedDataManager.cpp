#include "flow/CachedDataManager.h"

#include "flow/FlowNeighbours.h"
#include "flow/IDirtyValue.h"

void CachedDataManager::SetDirty() {
    if (IDirtyValue* profit = FlowNeighbours::profitPerSec()) profit->SetDirty();
    if (IDirtyValue* pickAxe = FlowNeighbours::pickAxeProfitPerSec()) pickAxe->SetDirty();
}
