/*
 * Draws a reward as a line of text with name and amount, and sizes the line by the reward's table
 * type.
 */
#include "ui/shop/UISlotShopRewardPackage.h"

#include <fmt/format.h>

#include "platform/engine/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tables/RewardType.h"
#include "tables/TableRewardData.h"
#include "tables/generated/TablesReward.h"
#include "ui/UISprite.h"

namespace UI {

void UISlotShopRewardPackage::OnEnter(const RewardInfo& rInfo) {
    _rInfo = rInfo;
    OnRefresh();
}

void UISlotShopRewardPackage::OnRefresh() {
    if (platform::Image* image = icon.get()) UISprite::Set(image, _rInfo.GetSprite());
    SetText(fmt::format("{0} {1}", _rInfo.GetName(), _rInfo.ToAmount()));
    const Tessary::Table::TableRewardData* row = Tables::Reward::Get(_rInfo.key);
    // A reward without a table row counts as an ordinary line, 200 high instead of 300.
    const bool perk = row != nullptr && row->rewardType() == RewardType::ETC;
    if (platform::RectTransform* rect = rt()) rect->sizeDelta(platform::Vector2{1000.0f, perk ? 300.0f : 200.0f});
}

// Lasts until the next OnRefresh writes name and amount again, so call it after OnEnter.
void UISlotShopRewardPackage::SetTextOnlyName() { SetText(_rInfo.GetName()); }

}  // namespace UI
