#pragma once

#include <string>

#include "kinds/FactoryType.h"
#include "kinds/WorldType.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "ui/tabs/ManagerTabCategory.h"

namespace UI {
class ActiveToggler;
}
class IUITabList;

// The manager tab's factory-kind filter over its two lists: which list shows, and with which filter.
class ManagerTabSortingHandler : public platform::Component {
public:
    ManagerTabSortingHandler() : Component(false) {}

    // The filter buttons; each child toggler is one button with its highlight below it.
    platform::WeakRef<UI::ActiveToggler> toggler;
    // Components that are IUITabList: the manager list and the pet list.
    platform::WeakRef<platform::Component> scrollController;
    platform::WeakRef<platform::Component> petScrollController;
    FactoryType facType = FactoryType::None;
    ManagerTabCategory category = ManagerTabCategory::Manager;

    // The filter back to all, the category's list entered, the first filter button selected.
    void OnEnter(WorldType worldType, ManagerTabCategory tabCategory);
    // A category outside the enumeration throws std::out_of_range naming "category".
    void OnTransionTab(WorldType worldType);
    void RefreshToggler(FactoryType type);
    void OnRefreshTab();
    void OnRefresh() { OnRefreshTab(); }
    void OnJumpScrollToIndex(const std::string& key, float duration);
    void OnExit();
    // The filter buttons' binding; the filter in force again changes nothing.
    void OnClickBtnFacIcon(int factoryType);

    // The filter button of a factory kind: dismantle and produce share one.
    static int FilterIndex(FactoryType type);

private:
    IUITabList* List() const;
    IUITabList* PetList() const;
    WorldType worldType_ = WorldType::Main;
};
