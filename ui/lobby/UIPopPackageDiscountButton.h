#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/widget/UIRectComponent.h"

namespace Tessary::Table {
class TableShopData;
}
namespace UI {
class UIText;
}

// The discount look of the package offer: the twin product's old and new prices, the percentage and the time the
// discount has left, counted down once a second while entered.
class UIPopPackageDiscountButton : public UI::UIRectComponent {
public:
    static constexpr const char* LEFT_TIME = "OnRefreshLeftTime";

    UIPopPackageDiscountButton() : UIRectComponent(false) {}

    platform::WeakRef<UI::UIText> txtPrice;
    platform::WeakRef<UI::UIText> txtPriceBefore;
    platform::WeakRef<UI::UIText> txtLeftTime;
    platform::WeakRef<UI::UIText> txtDiscount;
    std::string discountPackKey;

    void OnEnter(const std::string& discountKey);
    void OnExit();
    void OnRefresh();
    void OnRefreshLeftTime();
    const Tessary::Table::TableShopData* GetShopData() const;
};
