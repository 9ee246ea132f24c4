/*
 * Fills a reward box with the amount and icon that the pachinko table gives for a key, and plays
 * its animation on request. A key without a row leaves the box as it was.
 */
#include "ui/widget/UIPachinkoNormalReward.h"

#include "platform/render/Animator.h"
#include "rules/RewardInfo.h"
#include "tables/Pachinko.h"
#include "tables/Reward.h"
#include "tables/TablePachinkoData.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"

namespace UI {

void UIPachinkoNormalReward::OnRefresh(const std::string& key) {
    const Tessary::Table::TablePachinkoData* row = Tables::Pachinko::Get(key);
    if (row == nullptr) return;
    // The amount is computed from the row's reward info, while the icon is looked up by its reward
    // key.
    if (UIText* text = amount.get()) text->SetText(RewardInfo::CalcProfitRatioAmount(row->rInfo).ToString());
    UISprite::Set(imgIcon.get(), Tables::Reward::GetSprite(row->rewardKey()));
}

void UIPachinkoNormalReward::PlayAnim() {
    if (platform::Animator* animator = anim.get()) animator->SetTrigger("IN");
}

}  // namespace UI
