/*
 * Shows one payout as icon and amount, with the ball's ratio passed into the amount text.
 * OnEnter() fills both widgets on every use, and OnExit() gives the object back to the UI pool.
 */
#include "ui/events/UIPachinkoRewardEffect.h"

#include "events/Logic_Pachinko.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "platform/ui/Label.h"
#include "ui/events/PachinkoSprites.h"

void UIPachinkoRewardEffect::OnEnter(const std::string& rewardKey, int ballTypeRatio) {
    PachinkoSprites::Show(imgIcon.get(), Logic_Pachinko::GetRewardSprite(rewardKey));
    if (platform::Label* text = txtProfit.get()) text->text(Logic_Pachinko::GetRewardText(rewardKey, ballTypeRatio));
}

void UIPachinkoRewardEffect::OnExit() { PoolManager::Despawn(PoolName::UI, this); }
