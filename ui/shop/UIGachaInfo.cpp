/*
 * Shows the odds button when the stored key names a gacha row in the reward table, and opens the
 * odds popup with that same key.
 */
#include "ui/shop/UIGachaInfo.h"

#include "Tessary/Event/EventName.h"
#include "flow/PopupRequest.h"
#include "tables/RewardType.h"
#include "tables/TableRewardData.h"
#include "tables/generated/TablesReward.h"
#include "ui/progression/UIPopGachaInfoParam.h"
#include "ui/toggler/ActiveToggler.h"

namespace UI {

void UIGachaInfo::OnRefresh() {
    // An empty key skips the lookup, and having no row turns the toggler off.
    const Tessary::Table::TableRewardData* row = _rewardKey.empty() ? nullptr : Tables::Reward::Get(_rewardKey);
    if (ActiveToggler* toggler = togglerInfo.get())
        toggler->SetToggle(row != nullptr && row->rewardType() == RewardType::Gacha);
}

void UIGachaInfo::OnClickInfo() {
    (void)PopupRequest::Open(EventName::UI::OpenUIPopGachaInfo, UIPopGachaInfoParam::Create(_rewardKey));
}

}  // namespace UI
