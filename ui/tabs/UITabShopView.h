#pragma once

#include <array>

#include "kinds/ShopTabType.h"
#include "platform/engine/WeakRef.h"
#include "ui/tabs/UITabView.h"

namespace UI {
class ActiveToggler;
class UIShopTab;
class UINoti;
}  // namespace UI

// The main world's shop: three sub-tabs (packages, hire, currencies) of which one is entered at a time, with a red
// dot on each sub-tab button.
class UITabShopView : public UITabView {
public:
    static constexpr int TAB_COUNT = 3;

    ShopTabType tabState = ShopTabType::Package;
    // Its group holds the sub-tabs' pages and its children the buttons' selected looks, both by sub-tab.
    platform::WeakRef<UI::ActiveToggler> toggler;
    std::array<platform::WeakRef<UI::UIShopTab>, TAB_COUNT> tabs;
    std::array<platform::WeakRef<UI::UINoti>, TAB_COUNT> notis;

    void OnEnter(const UITabModel* model) override;
    void OnExit() override;
    // Rebuilds the shown sub-tab and the dots.
    void OnRefresh();
    void OnNotiRefresh();
    void TapBtnClick(int stateIdx);
    void Transition(ShopTabType state, bool force);

    UI::UIShopTab* CurrentTab() const { return _curTab.get(); }

protected:
    // Whether a sub-tab switch is kept for the shop's next opening.
    virtual bool RemembersSubTab() const { return true; }

private:
    platform::WeakRef<UI::UIShopTab> _curTab;
};
