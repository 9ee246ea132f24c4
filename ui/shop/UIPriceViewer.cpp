/*
 * Switches a price display to the look of its currency, then fills the cash text for cash, or the
 * icon and asset text for everything else.
 */
#include "ui/shop/UIPriceViewer.h"

#include "platform/ui/Image.h"
#include "tables/CurrencyEx.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"

namespace UI {

int UIPriceViewer::ChildOf(CurrencyType currencyType) {
    switch (currencyType) {
        case CurrencyType::Free: return 3;
        case CurrencyType::ADS: return 0;
        case CurrencyType::Cash: return 1;
        // Gem and the other asset currencies share this look and differ by icon.
        default: return 2;
    }
}

void UIPriceViewer::Refresh(CurrencyType currencyType, const std::string& price) {
    if (Toggler* looks = toggler.get()) {
        const int shown = ChildOf(currencyType);
        for (int i = 0; i < static_cast<int>(looks->child().size()); ++i) {
            Toggler* look = looks->child()[static_cast<size_t>(i)].get();
            if (look == nullptr) continue;
            // For Gem, child 2 goes on and children 0, 1 and 3 go off.
            look->_toggle = i == shown;
            look->Apply();
        }
    }
    if (currencyType == CurrencyType::Cash) {
        if (UIText* text = txtCachePrice.get()) text->SetText(price);
        // Cash has its own text and no icon, so the asset fields keep their old content.
        return;
    }
    if (platform::Image* image = icon.get()) UISprite::Set(image, Tables::CurrencyEx::GetIcon(currencyType));
    if (UIText* text = txtAssetPrice.get()) text->SetText(price);
}

}  // namespace UI
