/*
 * Shows the player's two levels, the profit per second and a row for each badge in the badge
 * table. The rows are generated anew on each refresh and tracked by weak references until they are
 * returned.
 */
#include "ui/lobby/UIPopUserInfoView.h"

#include "flow/CachedDataManager.h"
#include "platform/engine/Transform.h"
#include "ui/lobby/UISlotUserBadge.h"
#include "tables/Badge.h"
#include "ui/text/UIText.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/UserInfo.h"

void UIPopUserInfoView::OnEnter(UIPopUserInfoModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
}

void UIPopUserInfoView::OnRefresh() {
    // Without user data the two level texts stay as they were, while the profit and the badges are
    // still drawn.
    if (const UserData::UserDataCore* core = User::data()) {
        const auto info = core->userInfo();
        if (UI::UIText* text = txtUserLv.get()) text->text(UI::UIText::ToLv(info->lv));
        if (UI::UIText* text = txtGoldenFacLv.get()) text->text(UI::UIText::ToLv(info->profitLv));
    }
    if (UI::UIText* text = txtPerProfit.get()) text->text(CachedDataManager::In()->GetProfitPerSec().ToString());

    // Rows of the last refresh go back first, so a second refresh never lists a badge twice.
    ReturnBadges();
    for (const auto& [key, row] : Tables::Badge::datas()) {
        (void)row;
        // The table decides which rows exist, not the player's data; the slot gets just the
        // badge's key.
        UISlotUserBadge* slot = UI::UISlot::Generate<UISlotUserBadge>(badgeHolder.get());
        if (slot == nullptr) continue;
        // The rows placed so far give the offset: the third stands at -2 * ROW_STEP, and a slot
        // that could not be generated takes up no place.
        const float y = -ROW_STEP * static_cast<float>(badges.size());
        slot->transform()->localPosition(platform::Vector3(0.0f, y, 0.0f));
        badges.emplace_back(slot);
        slot->OnEnter(key);
    }
}

void UIPopUserInfoView::ReturnBadges() {
    for (const platform::WeakRef<UISlotUserBadge>& badge : badges) {
        // A row destroyed in the meantime reads as null and is simply dropped.
        if (UISlotUserBadge* slot = badge.get()) slot->OnExit();
    }
    badges.clear();
}
