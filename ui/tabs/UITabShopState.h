#pragma once

#include <optional>

#include "kinds/ShopTabType.h"
#include "ui/tabs/UITabState.h"

// The main world's shop tab: it opens on the sub-tab a request names, else on the one shown last, and rebuilds the
// shown sub-tab whenever what the player holds or may buy changes.
class UITabShopState : public UITabState {
public:
    UITabShopState() : UITabState(LobbyTabs::Shop) {}

    ShopTabType enterType = ShopTabType::Package;

    void SetParams(Tessary::IEventParamPtr stateParams) override;
    void OnEnter() override;
    void OnEvent(Tessary::EventMessage* msg) override;

private:
    // The sub-tab the last request named, taken by the next entry only.
    std::optional<ShopTabType> requested;
};
