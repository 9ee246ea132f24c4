#pragma once

#include <optional>

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/rush/UIPopPurchaseRushCardModel.h"

namespace UI {
class Toggler;
class UIText;
}  // namespace UI

// Sells rush cards for gems, a few a day: the first and the second of the day at their own prices. A purchase
// past the priced ones is refused, whatever the shop row's limit says.
class UIPopPurchaseRushCardView : public UI::UIPopupViewT<UIPopPurchaseRushCardModel> {
public:
    static constexpr const char* shopKey = "Shop_Main_Rush_RushCard";

    platform::WeakRef<UI::UIText> txtBuyableCount;
    platform::WeakRef<UI::UIText> txtCost;
    platform::WeakRef<UI::Toggler> grayToggler;

    void OnEnter(UIPopPurchaseRushCardModel* model) override;
    void OnExit() override;
    void OnRefresh() override;
    void OnBtnPurchase();

    // The gem price of today's next card; none (logged) past the priced ones.
    static std::optional<int> GetPrice();
    // Today's purchases still allowed by the row's limit, never below 0.
    static int GetLeftCount();
    static bool IsBuyLimited();

private:
    static void Highlight(bool isOn);
};
