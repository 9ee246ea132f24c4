#pragma once

#include "platform/engine/WeakRef.h"
#include "kinds/WorldType.h"
#include "tables/CurrencyType.h"
#include "ui/UIPopupViewT.h"
#include "ui/shop/UIPopPurchaseDailyManagerModel.h"

namespace platform {
class Image;
}

namespace UI {
class UIText;
}

// Sells cards of one manager of today's daily offer: the amount between 1 and what the holding pays for, the
// price of that many, and the purchase that grants and shows them.
class UIPopPurchaseDailyManagerView : public UI::UIPopupViewT<UIPopPurchaseDailyManagerModel> {
public:
    void OnEnter(UIPopPurchaseDailyManagerModel* model) override;
    void OnRefresh() override;
    void OnExit() override;
    void OnBtnAddAmount();
    void OnBtnSubAmount();
    void OnBtnPurchase();
    void BtnRefresh(int cost);

    // The price of the chosen amount, after the cards bought today.
    int Price() const;
    CurrencyType currencyType() const { return _currencyType; }

    platform::WeakRef<UI::UIText> txtName;
    platform::WeakRef<UI::UIText> txtAmount;
    platform::WeakRef<platform::Image> manIcon;
    platform::WeakRef<platform::Image> manFrame;
    platform::WeakRef<platform::Image> manInnerFrame;
    platform::WeakRef<platform::Image> imgIcon;
    platform::WeakRef<UI::UIText> txtPrice;

private:
    const std::string& ManKey() const;
    WorldType World() const;
    int Bc() const;
    void Highlight(bool isOn) const;

    CurrencyType _currencyType = CurrencyType::Free;
};
