#pragma once

#include <optional>

#include "kinds/ShopTabType.h"
#include "ui/tabs/UIEventTabState.h"

// An event world's shop tab: it opens on the sub-tab a request names, else on the one the main world's shop showed
// last, and rebuilds the shown sub-tab when what the player holds or may buy changes. The package discount is
// no business of it.
class UITabEventShopState : public UIEventTabState {
public:
    UITabEventShopState() : UIEventTabState(EventTabs::Shop) {}

    ShopTabType enterType = ShopTabType::Package;

    void SetParams(Tessary::IEventParamPtr stateParams) override;
    void OnEnter() override;
    void OnEvent(Tessary::EventMessage* msg) override;

private:
    std::optional<ShopTabType> requested;
};
