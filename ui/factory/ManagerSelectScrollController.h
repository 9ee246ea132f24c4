#pragma once

#include <string>
#include <vector>

#include "kinds/WorldType.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/RecyclingScrollList.h"

namespace UI {

// The placement popup's list: the owned managers of the factory's world type that suit its type (Conformity) or
// not (NonConformity), one row each, in the factory sort order.
class ManagerSelectScrollController : public platform::Component, public platform::IRecyclingScrollDataSource {
public:
    enum class State { Conformity = 0, NonConformity = 1 };

    ManagerSelectScrollController() : Component(false) {}

    void OnEnter(const std::string& facKey, State state);
    // Every cell exits before the keys of the state load; std::out_of_range for another state.
    void LoadData(State state);
    void OnExit();
    // Scrolls to the key's row (the first row for a key not listed) over `duration` seconds.
    void OnJumpScroll(const std::string& key, float duration);

    int GetNumberOfCells(platform::RecyclingScrollList& list) override;
    float GetCellViewSize(platform::RecyclingScrollList& list, int dataIndex) override;
    platform::RecyclingScrollCell* GetCellView(platform::RecyclingScrollList& list, int dataIndex,
                                               int cellIndex) override;

    platform::WeakRef<platform::RecyclingScrollList> scroller;
    float slotHeight = 320.0f;  // the layout sets its cell template's height
    std::string cellViewPrefab = "UISlotManagerSelect";
    WorldType worldType = WorldType::Main;
    std::string facKey;
    std::vector<std::string> managerKeys;  // its own copy: a later sort elsewhere does not change it

protected:
    void OnDestroy() override;
};

}  // namespace UI
