#pragma once

#include <string>

#include "kinds/WorldType.h"
#include "platform/engine/WeakRef.h"
#include "ui/widget/UISlot.h"

namespace platform {
class Image;
}

namespace UI {

class GrayToggler;
class UISlotManager;
class UIText;

// One manager of today's daily offer: its card and the price of its next card, grey while the player cannot pay
// it; tapping the card opens the offer.
class UISlotShopDailyManager : public UISlot {
public:
    void OnEnter(WorldType wType, const std::string& key);
    void OnRefresh() override;
    void OnBtnPurchase();
    void OnExit() override;

    // The price of the next card in the world's manager currency.
    int Price() const;

    platform::WeakRef<UISlotManager> slotManager;
    platform::WeakRef<GrayToggler> grayToggler;
    platform::WeakRef<UIText> txtPrice;
    platform::WeakRef<platform::Image> imgIcon;
    WorldType worldType = WorldType::Main;
    std::string manKey;

private:
    bool CanPay() const;
};

}  // namespace UI
