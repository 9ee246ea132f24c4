#pragma once

#include <vector>

#include "platform/engine/WeakRef.h"
#include "tables/CurrencyType.h"
#include "ui/UIPopupViewT.h"
#include "ui/shop/UIPopPurchaseConfirmModel.h"

class UIContinueGachaButton;

namespace Tessary::Table {
class TableShopData;
}

namespace platform {
class Image;
}

namespace UI {
class ActiveToggler;
class UIPriceViewer;
class UIText;
}  // namespace UI

// Confirms a shop product paid with an asset or big-number currency (a gacha product offers its buy-again
// buttons instead of a price), or the next gold-rush manager seat. Confirming runs the action, then closes.
class UIPopPurchaseConfirmView : public UI::UIPopupViewT<UIPopPurchaseConfirmModel> {
public:
    void OnEnter(UIPopPurchaseConfirmModel* model) override;
    void OnRefresh() override;
    void OnExit() override;
    void RefreshShop();
    void RefreshGacha();
    void RefreshManagerSlot();
    void OnBtnPurchase();
    // The manager info popup of the product's key.
    void OnBtnManagerCard();

    CurrencyType currencyType() const { return _currencyType; }

    platform::WeakRef<UI::UIText> txtName;
    platform::WeakRef<UI::UIText> txtAmount;
    platform::WeakRef<platform::Image> productIcon;
    platform::WeakRef<UI::ActiveToggler> toggleProductType;
    platform::WeakRef<UI::UIPriceViewer> priceViewer;
    std::vector<platform::WeakRef<UIContinueGachaButton>> gachaBtns;
    platform::WeakRef<UI::ActiveToggler> togglerPriceViewer;

private:
    // The product's name, amount and icon; its row, none for a key without one.
    const Tessary::Table::TableShopData* ShowProduct();
    void Highlight(bool isOn) const;
    void ShowLayout(int entry) const;
    void ShowPriceViewer(bool isOn) const;

    CurrencyType _currencyType = CurrencyType::Free;
};
