#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace Tessary::Table {
class TableShopData;
}

namespace UI {

class UIText;

// The timed discount of a package: shown only while it runs, with the discounted twin's prices; its button starts
// the package slot's purchase, which then buys the twin.
class UISlotShopPackageDiscountPrice : public platform::Component {
public:
    UISlotShopPackageDiscountPrice() : Component(false) {}

    void OnEnter(const std::string& key, std::function<void()> onPurchase);
    void OnExit() { _onPurchase = nullptr; }
    void OnRefresh();
    void OnBtnPurchase();

    const Tessary::Table::TableShopData* GetShopData() const;
    const Tessary::Table::TableShopData* GetDiscountData() const;

    platform::WeakRef<UIText> txtPrice;
    platform::WeakRef<UIText> txtPriceBefore;
    platform::WeakRef<UIText> txtDiscount;
    std::string shopKey;
    std::string discountKey;

private:
    std::function<void()> _onPurchase;
};

}  // namespace UI
