/*
 * Shows one daily manager with its price in the world's manager currency and opens the purchase
 * offer on a tap. Price and affordability are worked out from user data at each call, not stored,
 * so drawing and tapping use the same rule on current figures. The manager card sends its tap back
 * here, and the offer's callback redraws the slot.
 */
#include "ui/shop/UISlotShopDailyManager.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Util/EnumNames.h"
#include "flow/PopupRequest.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "rules/Logic_DailyShop.h"
#include "tables/CurrencyEx.h"
#include "tables/WorldInfo.h"
#include "ui/UISprite.h"
#include "ui/UITool.h"
#include "ui/factory/UISlotManager.h"
#include "ui/shop/UIPopPurchaseDailyManagerParam.h"
#include "ui/text/UIText.h"
#include "ui/toggler/GrayToggler.h"
#include "userdata/Asset.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

void UISlotShopDailyManager::OnEnter(WorldType wType, const std::string& key) {
    worldType = wType;
    manKey = key;
    // Drawing reads both fields, so they are set first. Entering draws at once, with no separate
    // refresh needed.
    OnRefresh();
}

int UISlotShopDailyManager::Price() const {
    const UserData::UserDataCore* data = User::data();
    // Without user data the price is still worked out, from 0, so the label has a number to show;
    // CanPay refuses in that case.
    const int bc = data != nullptr ? data->shop()->GetDailyBc(worldType, manKey) : 0;
    return Logic_DailyShop::GetDaliyManagerPrice(manKey, bc, 1);
}

bool UISlotShopDailyManager::CanPay() const {
    const UserData::UserDataCore* data = User::data();
    const CurrencyType currency = Tables::WorldInfo::GetManagerCurrency(worldType);
    return data != nullptr && data->asset()->HasEnough(Tessary::EnumToString(currency), Price());
}

void UISlotShopDailyManager::OnRefresh() {
    const CurrencyType currency = Tables::WorldInfo::GetManagerCurrency(worldType);
    if (platform::Image* icon = imgIcon.get()) UISprite::Set(icon, Tables::CurrencyEx::GetIcon(currency));
    if (GrayToggler* gray = grayToggler.get()) {
        // The toggle is on when the price can be paid; setting the field is followed by Apply to
        // put it into effect.
        gray->_toggle = CanPay();
        gray->Apply();
    }
    if (UISlotManager* card = slotManager.get()) {
        // The card keeps this callback, so it holds the slot weakly and a late tap on a destroyed
        // slot does nothing.
        const platform::WeakRef<UISlotShopDailyManager> self(this);
        card->OnEnter(manKey, [self] {
            if (UISlotShopDailyManager* slot = self.get()) slot->OnBtnPurchase();
        });
        card->Refresh(false);
    }
    if (UIText* price = txtPrice.get()) price->SetText(std::to_string(Price()));
}

void UISlotShopDailyManager::OnBtnPurchase() {
    // Checked again because the balance may have changed since the slot was drawn; too little
    // brings up a toast instead of the offer.
    if (!CanPay()) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_WealthLack"));
        return;
    }
    // The offer redraws this slot only while it still shows the same manager: pooled slots are reused.
    const platform::WeakRef<UISlotShopDailyManager> self(this);
    // Copied because manKey changes when the slot is reused: if the offer was for one manager and
    // the slot now shows another, the comparison fails and no redraw happens.
    const std::string shown = manKey;
    UIPopPurchaseDailyManagerParam* param = UIPopPurchaseDailyManagerParam::Create(manKey);
    param->OnConfirmCallback(Tessary::UI::PopupCallback::Handler([self, shown] {
        UISlotShopDailyManager* slot = self.get();
        if (slot != nullptr && slot->gameObject()->activeInHierarchy() && slot->manKey == shown) slot->OnRefresh();
    }));
    (void)PopupRequest::Open(EventName::UI::OpenUIPopPurchaseDailyManager, param);
}

void UISlotShopDailyManager::OnExit() {
    // The card was entered by this slot's refresh, so it is left here too, before the slot itself
    // exits.
    if (UISlotManager* card = slotManager.get()) card->OnExit();
    UISlot::OnExit();
}

}  // namespace UI
