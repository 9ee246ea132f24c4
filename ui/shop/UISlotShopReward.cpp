/*
 * Stores the given reward and draws the slot from that stored value, so OnRefresh can run again by
 * itself; an unset icon or text is skipped.
 */
#include "ui/shop/UISlotShopReward.h"

#include "platform/ui/Image.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"

namespace UI {

void UISlotShopReward::OnEnter(const RewardInfo& rInfo) {
    _rInfo = rInfo;
    OnRefresh();
}

void UISlotShopReward::OnRefresh() {
    if (platform::Image* image = icon.get()) UISprite::Set(image, _rInfo.GetSprite());
    SetText(_rInfo.ToAmount());
}

void UISlotShopReward::SetText(const std::string& text) {
    if (UIText* amount = txtAmount.get()) amount->SetText(text);
}

}  // namespace UI
