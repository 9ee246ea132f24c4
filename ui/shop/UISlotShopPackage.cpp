/*
 * Provides the shared behaviour of package slots: name, reward entries, discount and the key to
 * buy. OnRefresh writes only the name, so a subclass that shows rewards calls OnRefreshSlots
 * itself, which first matches the number of entries to the row and then fills them. A tap on the
 * discount button comes back through a callback to OnBtnClick, and ProductToBuy picks the key.
 */
#include "ui/shop/UISlotShopPackage.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Text/StringEx.h"
#include "flow/PopupRequest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "tables/TableShopData.h"
#include "ui/lobby/UIPopPackageParam.h"
#include "ui/shop/UISlotShopPackageDiscountPrice.h"
#include "ui/shop/UISlotShopReward.h"
#include "ui/text/UIText.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

void UISlotShopPackage::OnEnter(const std::string& key) {
    UISlotShopBase::OnEnter(key);
    if (platform::GameObject* pattern = pfSlot.get()) pattern->SetActive(false);
    if (UISlotShopPackageDiscountPrice* discount = discountDiscountPrice.get()) {
        // The discount component keeps the callback, so it holds only a weak reference and does
        // nothing if the slot is gone.
        const platform::WeakRef<UISlotShopPackage> self(this);
        discount->OnEnter(productKey, [self] {
            if (UISlotShopPackage* slot = self.get()) slot->OnBtnClick();
        });
    }
}

void UISlotShopPackage::OnExit() {
    if (UISlotShopPackageDiscountPrice* discount = discountDiscountPrice.get()) discount->OnExit();
    UISlotShopBase::OnExit();
}

void UISlotShopPackage::OnRefresh() {
    if (tblShop == nullptr) return;
    if (UIText* name = txtName.get()) name->SetText(StringEx::ToLang(tblShop->nameKey()));
}

// The difference n drives both loops: 5 rewards with 3 live entries give n = 2 and two are added,
// while 2 rewards with 3 entries give n = -1 and the last one is removed. A null row wants 0 and
// clears the list. If the template or the holder is missing nothing is added, so there can be
// fewer entries than rewards.
void UISlotShopPackage::MatchRewardSlot() {
    // Entries already destroyed from outside are forgotten first.
    std::erase_if(slots, [](const platform::WeakRef<UISlotShopReward>& s) { return s.get() == nullptr; });
    const int wanted = tblShop != nullptr ? static_cast<int>(tblShop->rInfos.size()) : 0;
    int n = wanted - static_cast<int>(slots.size());
    const platform::Prefab* pattern = platform::Prefab::Find(pfSlotPath);
    platform::Transform* holder = rewardHolder.get();
    for (; n > 0 && pattern != nullptr && holder != nullptr; --n) {
        auto* entry = platform::Object::Instantiate<UISlotShopReward>(*pattern, holder);
        if (entry == nullptr) break;
        entry->gameObject()->SetActive(true);
        slots.emplace_back(entry);
    }
    for (; n < 0; ++n) {
        if (UISlotShopReward* last = slots.back().get()) platform::Object::Destroy(last->gameObject());
        slots.pop_back();
    }
}

void UISlotShopPackage::OnRefreshSlots() {
    MatchRewardSlot();
    if (tblShop == nullptr) return;
    // MatchRewardSlot may have stopped short, so both sizes bound the loop.
    for (size_t i = 0; i < slots.size() && i < tblShop->rInfos.size(); ++i)
        if (UISlotShopReward* entry = slots[i].get()) entry->OnEnter(tblShop->rInfos[i]);
}

void UISlotShopPackage::OnBtnBody() {
    const UserData::UserDataCore* data = User::data();
    // A tap on a product that cannot be bought now is ignored.
    if (data == nullptr || !data->shop()->IsBuyable(productKey)) return;
    (void)PopupRequest::Open(EventName::UI::OpenUIPopPackage, UIPopPackageParam::Create(productKey));
}

std::string UISlotShopPackage::ProductToBuy() const {
    const UserData::UserDataCore* data = User::data();
    if (tblShop != nullptr && data != nullptr && data->shop()->packDiscount.IsDiscounting(productKey))
        return tblShop->subItemKey();
    return productKey;
}

void UISlotShopPackage::ShowPrice(const platform::WeakRef<UIText>& field) const {
    if (UIText* text = field.get(); text != nullptr && tblShop != nullptr) text->SetText(tblShop->GetPrice());
}

}  // namespace UI
