#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/tabs/ManagerTabCategory.h"
#include "ui/tabs/UITabView.h"

namespace UI {
class ActiveToggler;
class SpriteToggler;
class UIText;
}  // namespace UI
class ManagerTabSortingHandler;

// The main world's manager tab: the player's managers of the world or, once pets are open, the pets, with the
// owned count of the category over the list.
class UITabManagerView : public UITabView {
public:
    ManagerTabCategory category = ManagerTabCategory::Manager;
    platform::WeakRef<UI::UIText> txtTitle;
    platform::WeakRef<UI::UIText> txtCount;
    platform::WeakRef<ManagerTabSortingHandler> mansTabSortingHandler;
    platform::WeakRef<UI::SpriteToggler> spriteToggler;
    platform::WeakRef<UI::ActiveToggler> transToggler;

    void OnEnter(const UITabModel* model) override;
    void OnExit() override;
    void Refresh();
    void ManagerRefresh();
    void PetRefresh();
    // The category button's binding: managers and pets swap.
    void OnBtnTabTranstion();
    void OnScrollViewRefresh();
    void OnJumpScrollToIndex(const std::string& key, float duration);

private:
    WorldType World() const { return Model != nullptr ? Model->worldType : WorldType::Main; }
};
