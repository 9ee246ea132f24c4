/*
 * Shows the experience towards the next pass level as text and as a slider that glides to its
 * value. OnEnter() sets the currency icon and OnRefresh() reads the user's pass record against the
 * level table, then hands both numbers to ChangeSliderValue(). A level-up runs in two steps:
 * OnLvUp() only fires the animator trigger, and the animation event later moves the balloon and
 * redraws the numbers. The slider's tween lives from the first change that needs one until
 * OnExit().
 */
#include "ui/events/UIMilestoneBalloon.h"

#include <algorithm>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringFormat.h"
#include "platform/engine/MessageRegistry.h"
#include "platform/render/Animator.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/ui/Slider.h"
#include "tables/CurrencyEx.h"
#include "tables/EventPass.h"
#include "tables/TableEventPassData.h"
#include "tables/WorldInfo.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"
#include "userdata/EventPass.h"
#include "userdata/Pass.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

namespace {

// Main stands in both when no user data is loaded and when no event world is current.
WorldType UIMilestoneBalloonCurEventType() {
    const UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->world()->GetCurEventWorldType().value_or(WorldType::Main) : WorldType::Main;
}

const UserData::EventPass* UIMilestoneBalloonRecord() {
    const UserData::UserDataCore* core = User::data();
    return core != nullptr ? &core->pass()->eventPass : nullptr;
}

}  // namespace

void UIMilestoneBalloon::RegisterMessages() {
    platform::MessageRegistry::Register<UIMilestoneBalloon>(
        "OnAnimSetBalloonPos", [](UIMilestoneBalloon& b, const std::any&) { b.OnAnimSetBalloonPos(); });
}

void UIMilestoneBalloon::OnEnter() {
    UI::UISprite::Set(imgIcon.get(), Tables::CurrencyEx::GetIcon(
                                         Tables::WorldInfo::GetMainCurrency(UIMilestoneBalloonCurEventType())));
    OnRefresh();
}

void UIMilestoneBalloon::OnRefresh() {
    const UserData::EventPass* record = UIMilestoneBalloonRecord();
    if (record == nullptr) return;
    const Tessary::BigNum cur = record->exp;
    const WorldType world = UIMilestoneBalloonCurEventType();
    // The record's level only moves when experience comes in, so at an event's start it still stands before the
    // first row, which needs none: the balloon reads against the first row ahead that needs some.
    int next = record->lv;
    // With lv 0, a first row that needs 0 and a second that needs 100, the loop stops at position
    // 1 and the text ends in "/ 100". The bound ends the search when no row ahead needs
    // experience.
    const int rows = Tables::EventPass::GetMaxLv(world);
    while (next < rows) {
        const auto* ahead = Tables::EventPass::Get(world, next);
        if (ahead == nullptr || ahead->reqMoney > Tessary::BigNum(0)) break;
        ++next;
    }
    const auto* row = Tables::EventPass::Get(world, next);
    const Tessary::BigNum req = row != nullptr ? row->reqMoney : Tessary::BigNum(0);
    if (UI::UIText* text = txtExp.get()) {
        text->SetText(Tessary::StringFormat::Format("{0} / {1}", cur.ToString(), req.ToString()),
                      UI::UIText::Option::PlayAniOnChanged);
    }
    ChangeSliderValue(req, cur);
}

void UIMilestoneBalloon::ChangeSliderValue(const Tessary::BigNum& req, const Tessary::BigNum& cur) {
    platform::Slider* bar = slider.get();
    if (bar == nullptr) return;
    // Nothing is required here, so the bar is full and the division below is skipped. The tween is
    // paused first, or a glide still running would overwrite the 1.
    if (req <= Tessary::BigNum(0)) {
        if (tweener.IsActive()) tweener.Pause();
        bar->value(1.0f);
        return;
    }
    // 50 of 200 gives 0.25; 300 of 200 is cut to 1.
    const float v = std::clamp(static_cast<float>(static_cast<double>(cur / req)), 0.0f, 1.0f);
    if (tweener.IsActive()) {
        // The same tween each time: from where the slider stands now to the new value, over its own duration.
        tweener.Pause();
        tweener.ChangeEndValue<float>(v, -1.0f, true);
        tweener.Restart();
        return;
    }
    // The tween's callbacks hold a weak reference, so they do nothing once the slider is gone.
    platform::WeakRef<platform::Slider> target(bar);
    // Auto-kill is off so that the finished tween stays active and the branch above can reuse it.
    tweener = platform::TweenRegistry::To<float>(
                  [target] { return target ? target->value() : 0.0f; },
                  [target](float value) {
                      if (target) target->value(value);
                  },
                  v, SLIDER_SEC)
                  .SetTarget(bar)
                  .SetAutoKill(false);
}

void UIMilestoneBalloon::OnLvUp() {
    const UserData::EventPass* record = UIMilestoneBalloonRecord();
    if (record == nullptr || Tables::EventPass::IsMax(UIMilestoneBalloonCurEventType(), record->lv)) return;
    if (platform::Animator* animator = anim.get()) animator->SetTrigger("LvUp");
}

// The event goes out first to have the balloon placed, then the numbers are redrawn for the new
// level.
void UIMilestoneBalloon::OnAnimSetBalloonPos() {
    Tessary::UIStateManager::Send(EventName::Event::OnSetBalloonPos);
    OnRefresh();
}

// A tween without auto-kill must be killed by hand. The emptied handle makes the next
// ChangeSliderValue() build a new one.
void UIMilestoneBalloon::OnExit() {
    tweener.Kill();
    tweener = platform::Tweener();
}

void UIMilestoneBalloon::OnDestroy() { OnExit(); }
