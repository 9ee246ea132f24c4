#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "tables/CurrencyType.h"

namespace platform {
class Image;
}

namespace UI {

class Toggler;
class UIText;

// A price drawn by its currency: one of four looks (advert, cash, asset, free) with the icon and the text.
class UIPriceViewer : public platform::Component {
public:
    UIPriceViewer() : Component(false) {}

    // The look's index among the toggler's children: Free 3, ADS 0, Cash 1, any other currency 2.
    static int ChildOf(CurrencyType currencyType);

    // The caller gives the price text.
    void Refresh(CurrencyType currencyType, const std::string& price);

    platform::WeakRef<Toggler> toggler;
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<UIText> txtAssetPrice;
    platform::WeakRef<UIText> txtCachePrice;
};

}  // namespace UI
