/*
 * Drives the countdown by clip events and not by a clock of its own. OnEnter shows the first count
 * and plays the clip; each AnimComplete lowers animStringIdx and plays it again, until the step
 * below zero sends OnStartGoldRush.
 */
#include "ui/rush/UIGoldRushTimer.h"

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "flow/SoundManager.h"
#include "platform/engine/MessageRegistry.h"
#include "ui/text/UIText.h"
#include "world/AnimationPlayer.h"
#include "world/Rush.h"
#include "world/UnitManager.h"

namespace UI {

namespace {

// The counts are heard from the building.
platform::Vector3 BuildingPosition() {
    const UnitManager* units = UnitManager::In();
    const Rush* rush = units != nullptr ? units->rush().get() : nullptr;
    return rush != nullptr ? rush->position() : platform::Vector3();
}

}  // namespace

void UIGoldRushTimer::RegisterMessages() {
    // The names must match the events set in the clip, since the handlers are found by them. The
    // event's argument is ignored.
    platform::MessageRegistry::Register<UIGoldRushTimer>("OnPlaySound",
                                                         [](UIGoldRushTimer& timer, const std::any&) { timer.OnPlaySound(); });
    platform::MessageRegistry::Register<UIGoldRushTimer>("AnimComplete",
                                                         [](UIGoldRushTimer& timer, const std::any&) { timer.AnimComplete(); });
}

void UIGoldRushTimer::OnEnter() {
    // OnExit leaves this lock in place for the battle; the idle screen's entry or
    // UIGoldRushState's exit lifts it.
    Tessary::UIStateManager::Send(EventName::LockBackKey, true);
    animStringIdx = COUNT_FROM;
    if (UIText* text = txtCount.get()) text->SetText(std::to_string(animStringIdx));
    Play();
}

void UIGoldRushTimer::OnExit() {
    // A countdown left half-way must not start a battle later.
    if (AnimationPlayer* player = anim.get()) player->OnStop();
}

void UIGoldRushTimer::Play() {
    if (AnimationPlayer* player = anim.get()) player->OnPlay(nullptr);
}

void UIGoldRushTimer::OnPlaySound() {
    SoundManager* sound = SoundManager::Instance();
    if (sound == nullptr) return;
    // Counts 3, 2 and 1 share one sound; 0, the start word, has its own.
    const char* key = animStringIdx < 1 ? "Sound_Sfx_Minigame_CountDownStart" : "Sound_Sfx_Minigame_CountDown";
    (void)sound->PlaySfx(key, BuildingPosition(), false);
}

void UIGoldRushTimer::AnimComplete() {
    animStringIdx -= 1;
    if (UIText* text = txtCount.get()) {
        if (animStringIdx > 0) {
            text->SetText(std::to_string(animStringIdx));
        } else if (animStringIdx == 0) {
            text->SetText(StringEx::ToLang("Lo_Start"));
        }
    }
    // At 0 the clip runs once more so the start word gets a full showing. From 3 that makes four
    // runs, and the fourth end brings the index to -1 and starts the battle.
    if (animStringIdx < 0) {
        Tessary::UIStateManager::Send(EventName::Rush::OnStartGoldRush);
    } else {
        Play();
    }
}

}  // namespace UI
