#pragma once

#include <string>
#include <vector>

#include "kinds/FactoryType.h"
#include "kinds/WorldType.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/RecyclingScrollList.h"
#include "ui/tabs/IUITabList.h"

namespace UI {

// The manager tab's grid: every manager of a world type, owned or not, four to a row, in the factory sort order,
// optionally of one factory type only.
class ManagerScrollController : public platform::Component,
                                public platform::IRecyclingScrollDataSource,
                                public IUITabList {
public:
    static constexpr float ROW_HEIGHT = 374.0f;

    ManagerScrollController() : Component(false) {}

    void OnEnter(WorldType worldType, FactoryType facType) override;
    void OnRefresh(FactoryType facType) override;
    void OnExit() override;
    // Scrolls to the row of the key (the first row for a key not listed) over `duration` seconds.
    void OnJumpScrollToIndex(const std::string& key, float duration) override;

    int GetNumberOfCells(platform::RecyclingScrollList& list) override;
    float GetCellViewSize(platform::RecyclingScrollList& list, int dataIndex) override;
    platform::RecyclingScrollCell* GetCellView(platform::RecyclingScrollList& list, int dataIndex,
                                               int cellIndex) override;

    platform::WeakRef<platform::RecyclingScrollList> scroller;
    std::string cellViewPrefab = "ManagerSlotCellView";
    int numberOfCellsPerRow = 4;
    WorldType worldType = WorldType::Main;
    std::vector<std::string> managerKeys;

protected:
    void OnDestroy() override;

private:
    void SetFacTypeManagerKeys(FactoryType facType);
};

}  // namespace UI
