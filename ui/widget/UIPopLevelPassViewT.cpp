/*
 * Carries out the steps of a level-pass popup for whichever offer it is given: filling the price
 * and rows, returning the rows, and buying the pass. The caller owns the slot list and passes it
 * in, so a refresh can give back the old rows before it takes new ones. After a successful
 * purchase the record is marked first and the popup refreshed last, which lets the refresh see the
 * pass as owned.
 */
#include "ui/widget/UIPopLevelPassViewT.h"

#include <string>
#include <utility>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "rules/Logic_Shop.h"
#include "tables/LevelPass.h"
#include "tables/TableShopData.h"
#include "tables/generated/TablesShop.h"
#include "ui/UITool.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/widget/UISlotLevelPass.h"
#include "userdata/Pass.h"

void UIPopLevelPassSteps::Refresh(const LevelPassOffer& offer, UI::UIText* price, UI::UIText* value,
                                  UI::ActiveToggler* bought, platform::Transform* holder,
                                  std::vector<platform::WeakRef<UI::UISlot>>& slots) {
    if (const Tessary::Table::TableShopData* row = Tables::Shop::Get(offer.shopKey)) {
        if (price != nullptr) price->SetText(row->GetPrice());
        if (value != nullptr)
            value->SetText(Tessary::StringFormat::Format(StringEx::ToLang("Lo_UI_Multiple_Value"), row->value()) +
                           "!!");
    }
    const UserData::LevelPass* pass = offer.record();
    if (bought != nullptr) bought->SetToggle(pass != nullptr && pass->hasPass);
    // Old rows go back before the holder is checked, so a popup without a holder ends with an
    // empty list. Without this step a second refresh would add a second set of rows.
    RemoveSlots(slots);
    if (holder == nullptr) return;
    for (const std::string& key : Tables::LevelPass::GetListWithSorted(offer.passType)) {
        UISlotLevelPass* slot = offer.generateRow(holder);
        // A row that could not be generated is skipped, and the rest of the list is still built.
        if (slot == nullptr) continue;
        slot->OnEnter(key);
        slots.emplace_back(slot);
    }
}

void UIPopLevelPassSteps::RemoveSlots(std::vector<platform::WeakRef<UI::UISlot>>& slots) {
    // The list is emptied before the first OnExit runs, so nothing reached from there can find a
    // row that is already being returned. Rows destroyed meanwhile resolve to null and are passed
    // over.
    const std::vector<platform::WeakRef<UI::UISlot>> shown = std::move(slots);
    slots.clear();
    for (const platform::WeakRef<UI::UISlot>& ref : shown)
        if (UI::UISlot* slot = ref.get()) slot->OnExit();
}

// The refresh callback must not be empty, because it is called without a check on success. The
// offer is copied into the result handler, which may run after this call has returned.
void UIPopLevelPassSteps::Purchase(const LevelPassOffer& offer, std::function<void()> refresh) {
    const UserData::LevelPass* pass = offer.record();
    if (pass == nullptr || pass->hasPass) return;
    // The shop rule marks the pass owned with the purchase itself, so a purchase that ends after the popup has
    // closed still counts; what is left here is the popup's own answer.
    Logic_Shop::Purchase(
        offer.shopKey,
        [offer, refresh = std::move(refresh)](eResult result) {
            if (result != eResult::Success) return;
            // The record is fetched again instead of being captured, since the pointer checked
            // above may be out of date by the time the result arrives.
            if (UserData::LevelPass* record = offer.record()) record->PurchasPass();
            UITool::Toast(StringEx::ToLang(offer.nameKey) + " " + StringEx::ToLang("Lo_Common_BuyComplete"));
            Tessary::UIStateManager::Send(EventName::UI::OnRefreshQuickButtons);
            refresh();
        },
        true, 1, nullptr);
}
