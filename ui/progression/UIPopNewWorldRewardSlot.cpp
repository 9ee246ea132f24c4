/*
 * Shows one reward and grants it on a click. OnEnter() keeps a copy of the reward, and
 * OnClickReceive() grants that copy, so what is paid is what was shown.
 */
#include "ui/progression/UIPopNewWorldRewardSlot.h"

#include "Tessary/Text/StringFormat.h"
#include "kinds/Contents.h"
#include "platform/engine/Transform.h"
#include "rules/IRewardFlyIn.h"
#include "rules/RewardBox.h"
#include "rules/RewardNeighbours.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"

void UIPopNewWorldRewardSlot::OnEnter(const RewardInfo& info) {
    _info = info;
    UI::UISprite::Set(icon.get(), info.GetSprite());
    if (txtCount != nullptr) txtCount->SetText(Tessary::StringFormat::Format("x {0}", info.amount.ToString()));
}

void UIPopNewWorldRewardSlot::OnClickReceive() {
    // An empty key means there is no reward to give, so neither the grant nor the fly-in runs.
    if (_info.key.empty()) return;
    RewardBox box;
    box.Add(_info);
    box.ToUserData(Contents::WorldReward);
    // The grant is already done, so a missing fly-in costs only the animation, which starts from
    // this slot's position.
    if (IRewardFlyIn* flyIn = RewardNeighbours::flyIn()) flyIn->Play(transform()->position(), _info.key, _info.amount);
}
