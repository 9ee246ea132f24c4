#pragma once

#include <string>
#include <vector>

#include "kinds/FactoryType.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/RecyclingScrollList.h"

namespace UI {

// The gold rush's candidate list: the owned main-world managers that suit the rush (dismantle managers,
// Conformity) or not (NonConformity), one row each, in the gold-rush order.
class ManagerSelectRushScrollController : public platform::Component, public platform::IRecyclingScrollDataSource {
public:
    enum class State { Conformity = 0, NonConformity = 1 };

    ManagerSelectRushScrollController() : Component(false) {}

    void OnEnter(State state, FactoryType facType);
    // The factory type is not read: the rush always sorts for dismantling. std::out_of_range for another state.
    void LoadData(State state, FactoryType facType);
    void OnExit();

    int GetNumberOfCells(platform::RecyclingScrollList& list) override;
    float GetCellViewSize(platform::RecyclingScrollList& list, int dataIndex) override;
    platform::RecyclingScrollCell* GetCellView(platform::RecyclingScrollList& list, int dataIndex,
                                               int cellIndex) override;

    platform::WeakRef<platform::RecyclingScrollList> scroller;
    float slotHeight = 320.0f;  // the layout sets its cell template's height
    std::string cellViewPrefab = "UISlotManagerSelectRush";
    std::vector<std::string> managerKeys;  // its own copy: a later sort elsewhere does not change it

protected:
    void OnDestroy() override;
};

}  // namespace UI
