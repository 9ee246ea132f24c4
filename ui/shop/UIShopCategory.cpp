/*
 * Creates, tracks and recycles the slots of one shop category. A derived panel recycles the old
 * slots, calls BeginBuild, generates a slot per product and calls EndBuild. Slots report their
 * impressions back through Announce, whose set of keys lasts until the next OnEnter.
 */
#include "ui/shop/UIShopCategory.h"

#include "services/LogManager.h"
#include "tables/Shop.h"
#include "tables/TableShopData.h"
#include "ui/shop/UISlotShopBase.h"
#include "ui/widget/UISlot.h"

namespace UI {

void UIShopCategory::OnEnter(WorldType wType, ShopCategory cate) {
    worldType = wType;
    category = cate;
    announced.clear();
    built = false;
    rebuilding = false;
    building = false;
}

void UIShopCategory::OnExit() { RecycleSlots(); }

void UIShopCategory::RecycleSlots() {
    // The list is emptied before any slot exits, so an exit that reaches back into the panel does
    // not disturb the loop.
    const std::vector<platform::WeakRef<UISlot>> shown = std::move(slots);
    slots.clear();
    for (const platform::WeakRef<UISlot>& ref : shown)
        if (UISlot* slot = ref.get()) slot->OnExit();
}

void UIShopCategory::BeginBuild() {
    rebuilding = built;
    building = true;
}

void UIShopCategory::EndBuild() {
    built = true;
    rebuilding = false;
    building = false;
}

// Repeats are held back only between BeginBuild and EndBuild; a call outside them is sent even if
// the key is already in the set.
void UIShopCategory::Announce(const std::string& key, const std::string& impression) {
    // One impression per product and build: a slot may announce itself on entry and again on its first refresh.
    if (building && announced.contains(key)) return;
    announced.insert(key);
    LogManager::SendAD_Impression(impression);
}

UISlotShopBase* UIShopCategory::GenerateShopSlot(const std::string& key, platform::Transform* under,
                                                 const std::string& subKey, const std::string& templateName) {
    const Tessary::Table::TableShopData* row = Tables::Shop::Get(key);
    if (row == nullptr) return nullptr;
    if (under == nullptr) under = holder.get();
    if (under == nullptr) return nullptr;
    UISlotShopBase* slot = UISlot::Generate<UISlotShopBase>(templateName.empty() ? row->prefabName() : templateName, under);
    if (slot == nullptr) return nullptr;
    // Set before OnEnter and OnRefresh, since either may announce. The panel is held weakly
    // because a pooled slot can outlive it.
    slot->SetImpressionHost([self = platform::WeakRef<UIShopCategory>(this), key](const std::string& impression) {
        if (UIShopCategory* panel = self.get()) panel->Announce(key, impression);
    });
    slot->SetSubKey(subKey);  // a pooled slot keeps the sub key of the row it showed before
    slot->OnEnter(key);
    slot->OnRefresh();
    // Without this record RecycleSlots could not give the slot back.
    slots.emplace_back(slot);
    return slot;
}

}  // namespace UI
