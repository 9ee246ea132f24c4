/*
 * Switches the manager tab between its manager list and its pet list and passes the chosen factory
 * filter to the one in use. OnEnter resets the filter and enters a list; later filter clicks
 * refresh that list in place. The category and filter fields are the shared state that decides
 * where a refresh goes and what it shows. A list missing from the scene is skipped.
 */
#include "ui/tabs/ManagerTabSortingHandler.h"

#include <stdexcept>

#include "ui/tabs/IUITabList.h"
#include "ui/toggler/ActiveToggler.h"

IUITabList* ManagerTabSortingHandler::List() const { return IUITabList::Of(scrollController); }
IUITabList* ManagerTabSortingHandler::PetList() const { return IUITabList::Of(petScrollController); }

// Values above 1 move down by one, so 0, 1, 2 and 3 give the buttons 0, 1, 1 and 2.
int ManagerTabSortingHandler::FilterIndex(FactoryType type) {
    const int value = static_cast<int>(type);
    return value > 1 ? value - 1 : value;
}

void ManagerTabSortingHandler::OnEnter(WorldType worldType, ManagerTabCategory tabCategory) {
    // Filter and category are set before the transition, which hands both on to the list.
    facType = FactoryType::None;
    category = tabCategory;
    OnTransionTab(worldType);
    RefreshToggler(FactoryType::None);
}

void ManagerTabSortingHandler::OnTransionTab(WorldType worldType) {
    worldType_ = worldType;
    switch (category) {
        case ManagerTabCategory::Pet:
            // The other list is left before this one is entered. The filter is kept, so a
            // transition without OnEnter carries it over.
            if (IUITabList* list = List()) list->OnExit();
            if (IUITabList* pets = PetList()) pets->OnEnter(worldType, facType);
            return;
        case ManagerTabCategory::Manager:
            if (IUITabList* pets = PetList()) pets->OnExit();
            if (IUITabList* list = List()) list->OnEnter(worldType, facType);
            return;
    }
    throw std::out_of_range("category");
}

void ManagerTabSortingHandler::RefreshToggler(FactoryType type) {
    UI::ActiveToggler* buttons = toggler.get();
    if (buttons == nullptr) return;
    const auto& children = buttons->child();
    const auto index = static_cast<size_t>(FilterIndex(type));
    // A kind without a button leaves the buttons as they were.
    if (index >= children.size()) return;
    // The chosen button on (its highlight follows it), every other one off.
    buttons->_exclusiveChild = children[index];
    buttons->_toggle = true;
    buttons->Apply();
}

void ManagerTabSortingHandler::OnRefreshTab() {
    switch (category) {
        case ManagerTabCategory::Pet:
            if (IUITabList* pets = PetList()) pets->OnRefresh(facType);
            return;
        case ManagerTabCategory::Manager:
            if (IUITabList* list = List()) list->OnRefresh(facType);
            return;
    }
    throw std::out_of_range("category");
}

void ManagerTabSortingHandler::OnJumpScrollToIndex(const std::string& key, float duration) {
    // Goes to the manager list whatever the category is.
    if (IUITabList* list = List()) list->OnJumpScrollToIndex(key, duration);
}

void ManagerTabSortingHandler::OnExit() {
    if (IUITabList* list = List()) list->OnExit();
    if (IUITabList* pets = PetList()) pets->OnExit();
}

void ManagerTabSortingHandler::OnClickBtnFacIcon(int factoryType) {
    const auto type = static_cast<FactoryType>(factoryType);
    if (type == facType) return;
    facType = type;
    RefreshToggler(type);
    OnRefreshTab();
}
