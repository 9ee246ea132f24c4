#pragma once

#include <string>

#include "ui/shop/UIPriceViewer.h"

namespace UI {

class UINoti;

// A shop product's price, with the red dot while it can be bought.
class UIShopPriceViewer : public UIPriceViewer {
public:
    using UIPriceViewer::Refresh;
    // A key without a row shows nothing.
    void Refresh(const std::string& productKey);

    platform::WeakRef<UINoti> uiNoti;
};

}  // namespace UI
