/*
 * Declares the event manager screen, which holds weak references to its two texts and its sorting
 * handler and takes its world from the model.
 */
#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/tabs/ManagerTabCategory.h"
#include "ui/tabs/UITabView.h"

namespace UI {
class UIText;
}
class ManagerTabSortingHandler;

// An event world's manager tab: the player's managers of that world, without pets.
class UITabEventManagerView : public UITabView {
public:
    platform::WeakRef<UI::UIText> txtTitle;
    platform::WeakRef<UI::UIText> txtCount;
    platform::WeakRef<ManagerTabSortingHandler> mansTabSortingHandler;
    ManagerTabCategory category = ManagerTabCategory::Manager;

    void OnEnter(const UITabModel* model) override;
    void OnExit() override;
    void Refresh();
    void ManagerRefresh();
    void OnScrollViewRefresh();

private:
    // With no model the world is Main, so the count and the list still receive a valid type.
    WorldType World() const { return Model != nullptr ? Model->worldType : WorldType::Main; }
};
