/*
 * Shows the reward stacked on one factory floor and pays it out on a tap. Nothing is cached but
 * the key and the display state: refresh, tap and gauge each read the stack afresh through
 * Stacked. An amount of at least one unit is the shared test for a reward that can be taken.
 */
#include "ui/hud/HUDRewardBubble.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "kinds/Contents.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "rules/FocusObject.h"
#include "rules/IRewardFlyIn.h"
#include "rules/RewardInfo.h"
#include "rules/RewardNeighbours.h"
#include "ui/ColorConfig.h"
#include "ui/UISprite.h"
#include "ui/text/TMPText.h"
#include "ui/toggler/SpriteToggler.h"
#include "ui/widget/FadedScreen.h"
#include "userdata/Factory.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

namespace {

const Tessary::BigNum ONE(1);

}  // namespace

void HUDRewardBubble::OnEnter(const std::any& param) {
    HUD::OnEnter(param);
    const std::string* key = ParamOf<std::string>(param, "HUDRewardBubble needs the factory key as its parameter");
    _facKey = key != nullptr ? *key : std::string();
    if (FocusObject* focus = focusObject.get()) focus->SetTarget(_facKey);
}

RewardInfo HUDRewardBubble::Stacked() const {
    const UserData::UserDataCore* data = User::data();
    // An empty reward key stands for nothing to show, and callers test for it instead of an error.
    if (data == nullptr || _facKey.empty()) return {};
    // A floor the player does not own stacks nothing.
    const auto fac = data->facInfo()->Get(_facKey);
    return fac ? fac->reward : RewardInfo{};
}

void HUDRewardBubble::OnRefresh() {
    RewardInfo reward = Stacked();
    if (reward.key.empty()) {
        Toggle(false);
        return;
    }
    Toggle(true);
    UISprite::Set(icon.get(), reward.GetSprite());
    // Exactly 1 counts as receivable. An amount of 0.4 gives Idle and an empty text, though the
    // icon still shows.
    const bool rcvable = !(reward.amount < ONE);
    _state = rcvable ? State::Recvable : State::Idle;
    if (TMPText* text = txtAmount.get()) text->text(rcvable ? reward.amount.ToStringTruncate() : std::string());
    if (platform::Animator* a = anim.get()) a->SetTrigger(StateName(_state));
    if (SpriteToggler* toggler = toggleRcvable.get()) toggler->SetToggle(rcvable);
}

void HUDRewardBubble::Toggle(bool isOn) {
    if (platform::CanvasGroup* group = cg.get()) FadedScreen::Show(*group, isOn);
}

void HUDRewardBubble::OnTakeReward() {
    // A copy, so the key and amount stay usable after the stack is cleared. It is read anew
    // because the stack may have changed since the last refresh.
    const RewardInfo reward = Stacked();
    if (reward.key.empty() || reward.amount < ONE) return;
    reward.ToUserData(Contents::FactoryRewardBubble);
    if (IRewardFlyIn* flyIn = RewardNeighbours::flyIn()) flyIn->Play(position(), reward.key, reward.amount);
    // User data exists here: without it Stacked returns an empty key and the method has already
    // left.
    User::data()->facInfo()->ClearStackReward(_facKey);
    // Sent after the clear, so a listener that reads the floor's stack does not find the reward
    // just taken.
    Tessary::EventStateManager::Send(EventName::World::OnTakeFactoryReward, _facKey);
    OnRefresh();
}

void HUDRewardBubble::UpdateBar(float fillAmount, bool isAuto) {
    platform::Image* gauge = front.get();
    if (gauge == nullptr) return;
    // Set before the colours are looked up, so the gauge still moves when there is no ColorConfig.
    gauge->fillAmount(fillAmount);
    const ColorConfig* colors = ColorConfig::Instance();
    if (colors == nullptr) return;
    const bool rcvable = !(Stacked().amount < ONE);
    if (isAuto) {
        gauge->color(rcvable ? colors->bubbleGage_Auto_Rcvable : colors->bubbleGage_Auto_NonRcvable);
    } else {
        gauge->color(rcvable ? colors->bubbleGage_Rcvable : colors->bubbleGage_NonRcvable);
    }
}

void HUDRewardBubble::Flip(float pachinkoFlipX) {
    // Only x changes. For a part parented under the holder, -1 on both multiplies to 1, so it
    // reads unmirrored inside a mirrored bubble.
    const platform::Vector3 scale(pachinkoFlipX, 1, 1);
    if (platform::Transform* t = holderTr.get()) t->localScale(scale);
    if (platform::Image* i = icon.get()) i->transform()->localScale(scale);
    if (TMPText* t = txtAmount.get()) t->transform()->localScale(scale);
    if (platform::Image* f = front.get()) f->transform()->localScale(scale);
}

}  // namespace UI
