/*
 * Fills a reward tile from a key and a RewardInfo and times its shine. OnEnter has to come first,
 * since Refresh reads the type derived there to choose between card art and a plain icon. With the
 * count shown, Refresh fires the start trigger, and the shine and the stored action follow when
 * the animation raises OnShiny. Without the count the shine plays straight away and the action
 * isn't run.
 */
#include "ui/progression/UIRewardSlot.h"

#include <algorithm>
#include <any>

#include "platform/engine/GameObject.h"
#include "platform/engine/MessageRegistry.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/ShineEffect.h"
#include "rules/RewardInfo.h"
#include "ui/UISprite.h"
#include "ui/progression/RewardCardLook.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"

void UIRewardSlot::RegisterMessages() {
    platform::MessageRegistry::Register<UIRewardSlot>("OnShiny", [](UIRewardSlot& slot, const std::any&) { slot.OnShiny(); });
}

void UIRewardSlot::OnEnter(const std::string& key, std::function<void()> onShined) {
    rewardKey = key;
    _type = RewardCardLook::TypeOf(key);
    action = std::move(onShined);
    if (UI::ActiveToggler* toggler = rewardTypeToggler.get()) toggler->SetToggle(IsCardType());
}

void UIRewardSlot::Refresh(const RewardInfo& rInfo, bool isNewCard, bool isOnText) {
    if (IsCardType()) {
        const RewardCardLook look = RewardCardLook::Of(_type, RewardCardLook::TargetOf(rInfo.key));
        UI::UISprite::Set(frame.get(), look.frame);
        UI::UISprite::Set(innerFrame.get(), look.innerFrame);
        UI::UISprite::Set(typeImage.get(), look.typeIcon);
        UI::UISprite::Set(imgManager.get(), look.portrait);
        if (platform::Image* glow = imgGlow.get()) glow->color(look.glow);
        if (platform::GameObject* mark = imgNewCard.get()) mark->SetActive(isNewCard);
    } else {
        UI::UISprite::Set(assetImage.get(), rInfo.GetSprite());
    }
    if (UI::UIText* count = txtCount.get()) count->SetActive(isOnText);
    if (!isOnText) {
        PlayShiny();
        return;
    }
    if (UI::UIText* count = txtCount.get()) count->SetText(rInfo.ToAmount());
    if (platform::Animator* animator = anim.get()) animator->SetTrigger(TRIGGER_START);
}

void UIRewardSlot::OnShiny() {
    PlayShiny();
    // Taken before the call: the grid's next step may well exit this very tile.
    if (action) {
        const std::function<void()> run = action;
        run();
    }
}

void UIRewardSlot::PlayShiny() {
    for (const auto& ref : shiny) {
        if (platform::ShineEffect* shine = ref.get()) shine->Play();
    }
}

void UIRewardSlot::OnExit() {
    for (const auto& ref : shiny) {
        if (platform::ShineEffect* shine = ref.get()) shine->Stop();
    }
    // Dropped so that an OnShiny event arriving after the exit finds no action to run.
    action = nullptr;
    if (platform::Animator* animator = anim.get()) {
        // A start trigger that was not yet consumed would otherwise stay set and fire on the
        // tile's next use; Play then puts the animator back at the beginning of Idle.
        animator->ResetTrigger(TRIGGER_START);
        animator->Play("Idle", 0, 0.0f);
    }
    UI::UISlot::OnExit();
}
