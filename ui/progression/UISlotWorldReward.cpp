/*
 * Draws a reward's icon and multiplier, and keeps a copy so that OnReceiveReward can later start
 * the fly-in from the slot's position.
 */
#include "ui/progression/UISlotWorldReward.h"

#include <cmath>

#include "Tessary/BigNum/BigNumEx.h"
#include "platform/engine/Transform.h"
#include "rules/IRewardFlyIn.h"
#include "rules/RewardNeighbours.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"

void UISlotWorldReward::OnRefresh(const RewardInfo& info) {
    _rInfo = info;
    UI::UISprite::Set(icon.get(), info.GetSprite());
    if (txtCount != nullptr) {
        // Rounded down before formatting, so 30.7 counts as 30.
        const Tessary::BigNum whole(std::floor(static_cast<double>(info.amount)));
        txtCount->SetText(Tessary::BigNumEx::ToX(whole), UI::UIText::Option::PlayAniOnChanged);
    }
}

void UISlotWorldReward::OnReceiveReward() {
    // The key is empty until OnRefresh has stored a reward; nothing flies then.
    if (_rInfo.key.empty()) return;
    if (IRewardFlyIn* flyIn = RewardNeighbours::flyIn()) flyIn->Play(transform()->position(), _rInfo.key, _rInfo.amount);
}
