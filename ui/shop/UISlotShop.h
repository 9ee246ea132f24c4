#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/shop/UISlotShopBase.h"

namespace platform {
class Image;
}

namespace UI {

class UIShopPriceViewer;
class UIText;

// A plain product: its name, icon, first reward amount and price.
class UISlotShop : public UISlotShopBase {
public:
    void OnRefresh() override;

    platform::WeakRef<UIText> txtProductName;
    platform::WeakRef<platform::Image> iconProduct;
    platform::WeakRef<UIText> txtAmount;
    platform::WeakRef<UIShopPriceViewer> priceViewer;
};

}  // namespace UI
