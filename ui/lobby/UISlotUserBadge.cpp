/*
 * Draws one badge from its table row and the player's data, and opens the matching package when
 * the badge is pressed. The key given on entry is the slot's only state: ownership and unlocking
 * are worked out from it on each call, so a refresh picks up changed user data.
 */
#include "ui/lobby/UISlotUserBadge.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "flow/ISpriteAtlas.h"
#include "platform/ui/Image.h"
#include "rules/UnlockManager.h"
#include "tables/Badge.h"
#include "tables/Shop.h"
#include "tables/TableBadgeData.h"
#include "ui/UISprite.h"
#include "ui/UITool.h"
#include "ui/lobby/UIPopPackageParam.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/RewardEtc.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// Null when the table has no row for the key; the callers below test for that.
const Tessary::Table::TableBadgeData* Row(const std::string& key) { return Tables::Badge::Get(key); }

}  // namespace

void UISlotUserBadge::OnEnter(const std::string& key) {
    _key = key;
    OnRefresh();
}

void UISlotUserBadge::OnRefresh() {
    UI::UISprite::Set(imgIcon.get(), Tables::Badge::GetSprite(_key));
    if (UI::UIText* name = txtName.get()) name->text(Tables::Badge::GetBadgeName(_key));
    if (UI::ActiveToggler* toggler = badgeToggler.get()) toggler->SetToggle(HasBadge());
}

// Ownership is decided by badge type. A package badge is owned when the user's extra rewards hold
// the row's reward key; an unknown key, absent user data or another type counts as not owned.
bool UISlotUserBadge::HasBadge() const {
    const auto* row = Row(_key);
    UserData::UserDataCore* core = User::data();
    if (row == nullptr || core == nullptr) return false;
    switch (row->badgeType()) {
        case BadgeType::Package:
            return core->rewardEtc()->HasEtcRewardBadge(row->rewardKey());
    }
    return false;
}

// Unlocking follows the shop entry that sells the badge, not the badge row itself. A missing row,
// a missing shop entry or another badge type counts as locked.
bool UISlotUserBadge::IsUnlock() const {
    const auto* row = Row(_key);
    if (row == nullptr) return false;
    switch (row->badgeType()) {
        case BadgeType::Package: {
            const auto* shop = Tables::Shop::Get(row->shopKey());
            if (shop == nullptr) return false;
            // An empty unlock key means no condition, and the unlock manager is then not asked.
            return shop->unlockKey().empty() || UnlockManager::In()->IsUnlock(shop->unlockKey());
        }
    }
    return false;
}

// A locked badge answers with a toast, but one that is unlocked and can't be bought does nothing
// at all. Otherwise the package popup opens for the row's shop key.
void UISlotUserBadge::OnClickBtn() {
    if (!IsUnlock()) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_NotFound"));
        return;
    }
    const auto* row = Row(_key);
    UserData::UserDataCore* core = User::data();
    if (row == nullptr || core == nullptr) return;
    if (!core->shop()->IsBuyable(row->shopKey())) return;
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopPackage, UIPopPackageParam::Create(row->shopKey()));
}
