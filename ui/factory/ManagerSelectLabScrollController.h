#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/RecyclingScrollList.h"

namespace UI {

// The laboratory manager list: one row per key its caller gives, in the caller's order.
class ManagerSelectLabScrollController : public platform::Component, public platform::IRecyclingScrollDataSource {
public:
    ManagerSelectLabScrollController() : Component(false) {}

    void OnEnter(const std::vector<std::string>& _manKeys, const std::string& _labKey);
    // Every cell exits before the keys load.
    void LoadData(const std::vector<std::string>& keys);
    void OnExit();

    int GetNumberOfCells(platform::RecyclingScrollList& list) override;
    float GetCellViewSize(platform::RecyclingScrollList& list, int dataIndex) override;
    platform::RecyclingScrollCell* GetCellView(platform::RecyclingScrollList& list, int dataIndex,
                                               int cellIndex) override;

    platform::WeakRef<platform::RecyclingScrollList> scroller;
    float slotHeight = 320.0f;  // the cell template's height once entered
    std::string cellViewPrefab = "UISlotManagerSelectLab";
    std::vector<std::string> manKeys;
    std::string labKey;

protected:
    void OnDestroy() override;
};

}  // namespace UI
