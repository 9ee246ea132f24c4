#include "ui/rush/UIPopRushPassView.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "rules/Logic_Shop.h"
#include "tables/LevelPass.h"
#include "tables/TableShopData.h"
#include "tables/generated/TablesShop.h"
#include "ui/UITool.h"
#include "ui/rush/UISlotRushPass.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/Pass.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

UserData::LevelPass* Record() {
    UserData::UserDataCore* core = User::data();
    return core != nullptr ? &core->pass()->rushPass : nullptr;
}

}  // namespace

void UIPopRushPassView::OnEnter(UIPopRushPassModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
}

void UIPopRushPassView::OnLeave() { RemoveSlots(); }

void UIPopRushPassView::RemoveSlots() {
    const std::vector<platform::WeakRef<UI::UISlot>> shown = std::move(slots);
    slots.clear();
    for (const platform::WeakRef<UI::UISlot>& ref : shown)
        if (UI::UISlot* slot = ref.get()) slot->OnExit();
}

void UIPopRushPassView::OnRefresh() {
    if (const Tessary::Table::TableShopData* row = Tables::Shop::Get(ShopKey)) {
        if (UI::UIText* price = txtPrice.get()) price->SetText(row->GetPrice());
        if (UI::UIText* value = txtValue.get())
            value->SetText(Tessary::StringFormat::Format(StringEx::ToLang("Lo_UI_Multiple_Value"), row->value()) +
                           "!!");
    }
    const UserData::LevelPass* pass = Record();
    if (UI::ActiveToggler* bought = togglePurchase.get()) bought->SetToggle(pass != nullptr && pass->hasPass);
    RemoveSlots();
    platform::Transform* parent = holder.get();
    if (parent == nullptr) return;
    for (const std::string& key : Tables::LevelPass::GetListWithSorted(PassType::GoldRush)) {
        auto* slot = UI::UISlot::Generate<UISlotRushPass>(parent);
        if (slot == nullptr) continue;
        slot->OnEnter(key);
        slots.emplace_back(slot);
    }
}

void UIPopRushPassView::OnBtnPurchase() {
    const UserData::LevelPass* pass = Record();
    if (pass == nullptr || pass->hasPass) return;
    const platform::WeakRef<UIPopRushPassView> self(this);
    // The shop rule marks the pass owned with the purchase itself, so a purchase that ends after this popup has
    // closed still counts; what is left here is the popup's own answer.
    Logic_Shop::Purchase(
        ShopKey,
        [self](eResult result) {
            if (result != eResult::Success) return;
            if (UserData::LevelPass* record = Record()) record->PurchasPass();
            UITool::Toast(StringEx::ToLang("Lo_GoldRushPass_1") + " " + StringEx::ToLang("Lo_Common_BuyComplete"));
            Tessary::UIStateManager::Send(EventName::UI::OnRefreshQuickButtons);
            if (UIPopRushPassView* view = self.get()) view->OnRefresh();
        },
        true, 1, nullptr);
}
