#include "ui/lobby/UIPopLvPassView.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "rules/Logic_Shop.h"
#include "tables/LevelPass.h"
#include "tables/TableShopData.h"
#include "tables/generated/TablesShop.h"
#include "ui/UITool.h"
#include "ui/events/UISlotLvPass.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/Pass.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

UserData::LevelPass* Record() {
    UserData::UserDataCore* core = User::data();
    return core != nullptr ? &core->pass()->levelPass : nullptr;
}

}  // namespace

void UIPopLvPassView::OnEnter(UIPopLvPassModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
}

void UIPopLvPassView::OnLeave() { RemoveSlots(); }

void UIPopLvPassView::RemoveSlots() {
    const std::vector<platform::WeakRef<UI::UISlot>> shown = std::move(slots);
    slots.clear();
    for (const platform::WeakRef<UI::UISlot>& ref : shown)
        if (UI::UISlot* slot = ref.get()) slot->OnExit();
}

void UIPopLvPassView::OnRefresh() {
    const Tessary::Table::TableShopData* row = Tables::Shop::Get(ShopKey);
    if (row != nullptr) {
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
    for (const std::string& key : Tables::LevelPass::GetListWithSorted(PassType::Level)) {
        auto* slot = UI::UISlot::Generate<UISlotLvPass>(parent);
        if (slot == nullptr) continue;
        slot->OnEnter(key);
        slots.emplace_back(slot);
    }
}

void UIPopLvPassView::OnBtnPurchase() {
    const UserData::LevelPass* pass = Record();
    if (pass == nullptr || pass->hasPass) return;
    const platform::WeakRef<UIPopLvPassView> self(this);
    Logic_Shop::Purchase(
        ShopKey,
        [self](eResult result) {
            if (result != eResult::Success) return;
            if (UserData::LevelPass* record = Record()) record->PurchasPass();
            UITool::Toast(StringEx::ToLang("Lo_LevelPass_0") + " " + StringEx::ToLang("Lo_Common_BuyComplete"));
            Tessary::UIStateManager::Send(EventName::UI::OnRefreshQuickButtons);
            if (UIPopLvPassView* view = self.get()) view->OnRefresh();
        },
        true, 1, nullptr);
}
