/*
 * Fills a reward box from a reward key and plays its entrance; the key is kept so that others can
 * read which reward the box shows.
 */
#include "ui/events/UIPachinkoNormalReward.h"

#include "events/Logic_Pachinko.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/ui/Label.h"
#include "ui/events/PachinkoSprites.h"

void UIPachinkoNormalReward::PlayAnim() {
    if (platform::Animator* animator = anim.get()) animator->SetTrigger("IN");
}

void UIPachinkoNormalReward::OnRefresh(const std::string& rewardKey) {
    key = rewardKey;
    PachinkoSprites::Show(imgIcon.get(), Logic_Pachinko::GetRewardSprite(rewardKey));
    if (platform::Label* text = txtProfit.get()) text->text(Logic_Pachinko::GetRewardText(rewardKey, 1));
}

// Effects attach to the box's own transform when no holder is set.
platform::Transform* UIPachinkoNormalReward::GetEffectHolder() {
    return effectHolder ? effectHolder.get() : transform();
}
