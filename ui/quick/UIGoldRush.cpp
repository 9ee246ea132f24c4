/*
 * Shows the gold rush button while the feature is unlocked and fills in its card count, gauge and
 * dot. OnEnter settles visibility alone; the values come with OnRefresh.
 */
#include "ui/quick/UIGoldRush.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "platform/ui/Slider.h"
#include "rules/Logic_Noti.h"
#include "rules/UnlockManager.h"
#include "tables/Define.h"
#include "ui/lobby/UIPopupTable.h"
#include "ui/text/UIText.h"
#include "ui/widget/UINoti.h"
#include "userdata/Asset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// The instance is checked before use, so without an unlock manager the feature counts as locked.
bool RushOpen() { return UnlockManager::HasInstance() && UnlockManager::In()->IsUnlock(UnlockType::GoldRush); }

}  // namespace

void UIGoldRush::Toggle() { SetShown(RushOpen()); }

void UIGoldRush::RefreshNoti() {
    if (UI::UINoti* dot = noti.get()) dot->Toggle(Logic_Noti::HasFullRushCard());
}

void UIGoldRush::OnRefresh() {
    if (!RushOpen()) return;
    // Shown first: a text under a button that was never shown yet takes no value.
    Toggle();
    RefreshNoti();
    UserData::UserDataCore* data = User::data();
    // Missing user data counts as zero cards.
    const int count = data != nullptr && data->asset() ? data->asset()->Get(AssetKind::RushCard) : 0;
    const int max = Tables::Define::GetWhole("RUSH_CARD_MAX");
    if (UI::UIText* text = txtRushCardCount.get()) text->SetFormat("{0} / {1}", count, max);
    // Holding 3 of 10 gives 0.3; a maximum of zero or less gives an empty gauge and avoids the
    // division.
    if (platform::Slider* slider = rushSlider.get())
        slider->value(max > 0 ? static_cast<float>(count) / static_cast<float>(max) : 0.0f);
}

void UIGoldRush::OnBtnMoveGoldRush() {
    Tessary::EventStateManager::Send(EventName::World::OnMoveRush, UIPopupTable::Find("UIGoldRushState"));
}
