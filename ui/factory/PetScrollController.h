#pragma once

#include <string>
#include <vector>

#include "kinds/FactoryType.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/RecyclingScrollList.h"
#include "ui/tabs/IUITabList.h"

namespace UI {

// The manager tab's pet grid: the pets of a factory-type filter, four to a row.
class PetScrollController : public platform::Component,
                            public platform::IRecyclingScrollDataSource,
                            public IUITabList {
public:
    static constexpr float ROW_HEIGHT = 374.0f;

    PetScrollController() : Component(false) {}

    void OnEnter(FactoryType facType);
    // Pets belong to no world.
    void OnEnter(WorldType, FactoryType facType) override { OnEnter(facType); }
    void LoadData(FactoryType facType);
    void OnRefresh(FactoryType facType) override;
    void OnExit() override;
    // The pet grid is never jumped to.
    void OnJumpScrollToIndex(const std::string&, float) override {}

    int GetNumberOfCells(platform::RecyclingScrollList& list) override;
    float GetCellViewSize(platform::RecyclingScrollList& list, int dataIndex) override;
    platform::RecyclingScrollCell* GetCellView(platform::RecyclingScrollList& list, int dataIndex,
                                               int cellIndex) override;

    platform::WeakRef<platform::RecyclingScrollList> scroller;
    std::string cellViewPrefab = "PetSlotCellView";
    int numberOfCellsPerRow = 4;
    std::vector<std::string> petKeys;

protected:
    void OnDestroy() override;
};

}  // namespace UI
