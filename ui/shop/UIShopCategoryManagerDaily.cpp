/*
 * Runs the daily manager panel of one world. OnEnter draws it, starts a one-second timer and
 * listens for midnight; OnExit ends both. The slots come from the offer in the shop record and are
 * rebuilt on a refresh, at midnight and after a successful advert refresh, while the timer updates
 * just the countdowns and the grey state. One reset key per world ties together the cooldown, the
 * button state and the purchase.
 */
#include "ui/shop/UIShopCategoryManagerDaily.h"

#include <stdexcept>
#include <vector>

#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "core/broadcast/Broadcaster.h"
#include "core/time/TimeMan.h"
#include "rules/Logic_Shop.h"
#include "rules/UnlockManager.h"
#include "services/ADImpression.h"
#include "services/LogManager.h"
#include "ui/UITool.h"
#include "ui/shop/UISlotShopDailyManager.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/GrayToggler.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/WorldTypeEx.h"

using RaroroduVodize::Broadcaster;
using RaroroduVodize::Call;

namespace UI {

namespace {

// Looked up at each use instead of being kept, so callers get the current record, or null while
// there is no user data.
UserData::Shop* Record() {
    UserData::UserDataCore* data = User::data();
    return data != nullptr ? data->shop().get() : nullptr;
}

constexpr const char* MIDNIGHT = "OnMidnight";

}  // namespace

std::string UIShopCategoryManagerDaily::ResetKey() const { return WorldTypeEx::ShopDailyManagerResetKey(worldType); }

UnlockType UIShopCategoryManagerDaily::GetUnlockType() const {
    // The three event worlds share one unlock. There is no default, so an unknown world reaches
    // the throw instead of borrowing another world's lock.
    switch (worldType) {
        case WorldType::Main:
            return UnlockType::DailyShopMain;
        case WorldType::GoldMine:
        case WorldType::Galaxy:
        case WorldType::DiamondMine:
            return UnlockType::DailyShopEvent;
    }
    throw std::out_of_range("world type: " + std::to_string(static_cast<int>(worldType)));
}

void UIShopCategoryManagerDaily::OnEnter(WorldType wType, ShopCategory cate) {
    // Stores the world first, since the unlock type, the reset key and the offer all depend on it.
    UIShopCategory::OnEnter(wType, cate);
    OnRefresh();
    // Stops a timer left from an earlier entry, so entering twice without an exit does not leave
    // two loops running.
    StopCoroutine(timer);
    timer = StartCoroutine(EverySecond());
    LogManager::SendAD_Impression(ADImpression::DailyManager(worldType));
    // The flag keeps a repeated entry from registering the same listener twice.
    if (!listening) {
        Broadcaster<>::EnableListener(MIDNIGHT, Call<>::Bind<&UIShopCategoryManagerDaily::OnMidnight>(this));
        listening = true;
    }
}

void UIShopCategoryManagerDaily::OnExit() {
    StopCoroutine(timer);
    UIShopCategory::OnExit();
    if (listening) {
        // Has to name the same method and object as the registration. The binding is made from a
        // plain this, so it must be gone before the panel is.
        Broadcaster<>::DisableListener(MIDNIGHT, Call<>::Bind<&UIShopCategoryManagerDaily::OnMidnight>(this));
        listening = false;
    }
}

void UIShopCategoryManagerDaily::OnRefresh() {
    RefreshUnlock();
    OnRefreshADLeftTime();
    OnRefeshSlots();
}

void UIShopCategoryManagerDaily::RefreshUnlock() {
    if (!UnlockManager::HasInstance()) return;
    const UnlockType type = GetUnlockType();
    if (ActiveToggler* unlocked = unlockToggler.get()) unlocked->SetToggle(UnlockManager::In()->IsUnlock(type));
    if (UIText* text = txtUnlock.get()) text->SetText(UnlockManager::In()->GetUnlockGuideMessage(type));
}

void UIShopCategoryManagerDaily::OnRefreshADLeftTime() {
    UserData::Shop* shop = Record();
    if (UIText* text = txtAdCoolTime.get())
        text->SetText(UITool::LeftTimeToTextTwoUnit(shop != nullptr ? shop->GetLeftCoolTime(ResetKey()) : 0));
    if (UIText* text = txtDailyTime.get()) {
        // Zero seconds are shown until the time service exists.
        const int64_t left = TimeMan::In() ? TimeMan::In()->GetLeftTimeSec(TimeMan::Now()) : 0;
        text->SetText(Tessary::StringFormat::Format(StringEx::ToLang("Lo_Shop_Refresh"),
                                                    UITool::LeftTimeToTextTwoUnit(left)));
    }
    // The button greys while the advert cools down and comes back as soon as it may be watched again.
    if (GrayToggler* gray = grayToggler.get(); gray != nullptr && shop != nullptr) {
        const bool usable = shop->IsBuyable(ResetKey());
        // This runs every second, so the look is applied only when the state really changes.
        if (gray->_toggle != usable) {
            gray->_toggle = usable;
            gray->Apply();
        }
    }
}

void UIShopCategoryManagerDaily::OnRefeshSlots() {
    // Recycling comes before the null checks, so a missing record or holder leaves an empty panel,
    // not stale slots.
    RecycleSlots();
    UserData::Shop* shop = Record();
    if (shop == nullptr) return;
    if (GrayToggler* gray = grayToggler.get()) {
        // Applied even when the flag is unchanged, unlike in the timer's path, so the first
        // drawing does not depend on the flag's starting value.
        gray->_toggle = shop->IsBuyable(ResetKey());
        gray->Apply();
    }
    platform::Transform* under = holder.get();
    if (under == nullptr) return;
    // These keys name managers, not Shop rows, so the slots are generated directly instead of
    // through GenerateShopSlot, which looks up a product row.
    for (const std::string& manKey : shop->GetDailyManagers(worldType)) {
        auto* slot = UISlot::Generate<UISlotShopDailyManager>(under);
        if (slot == nullptr) continue;
        slot->OnEnter(worldType, manKey);
        slots.emplace_back(slot);
    }
}

void UIShopCategoryManagerDaily::OnButtonRefeshDailyManager() {
    UserData::Shop* shop = Record();
    // Checked again on the press, because the grey state can be up to about a second old.
    if (shop == nullptr || !shop->IsBuyable(ResetKey())) return;
    // The result may arrive after the panel has closed. The world is therefore copied, the record
    // looked up again and the panel held weakly: the new offer is dealt either way, and redrawn
    // only if the panel still exists.
    Logic_Shop::Purchase(ResetKey(), [self = platform::WeakRef<UIShopCategoryManagerDaily>(this),
                                      world = worldType](eResult result) {
        if (result != eResult::Success) return;
        // The record changes before the redraw, because the slots are built from it.
        if (UserData::Shop* record = Record()) record->ResetDailyManager(world);
        if (UIShopCategoryManagerDaily* panel = self.get()) panel->OnRefeshSlots();
    });
}

platform::Routine UIShopCategoryManagerDaily::EverySecond() {
    // Has no end of its own, so OnExit must stop it. Each pass draws before it waits.
    for (;;) {
        OnRefreshADLeftTime();
        co_yield platform::WaitForSeconds(1.0f);
    }
}

}  // namespace UI
