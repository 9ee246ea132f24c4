/*
 * Turns each state of the man into a sound, visibility and an animator trigger, while separate
 * methods start the matching spine animations and mirror him. The animator and the spine renderer
 * are driven independently, and either may be absent.
 */
#include "ui/progression/UIWorldMapManager.h"

#include <stdexcept>

#include "flow/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "ui/UISpineRenderer.h"

const char* UIWorldMapManager::TriggerName(State state) {
    switch (state) {
        case State::Appear:
            return "Appear";
        case State::Disappear:
            return "Disappear";
        case State::Walk:
            return "Walk";
    }
    // Not reached through OnPlay, which throws on an unknown state before asking for a name.
    return "";
}

void UIWorldMapManager::OnPlay(State state) {
    const char* sound = nullptr;
    switch (state) {
        case State::Appear:
            sound = "Sound_Sfx_WorldMap_ManAppear";
            break;
        case State::Disappear:
            sound = "Sound_Sfx_WorldMap_ManDisappear";
            break;
        case State::Walk:
            break;
        default:
            // Thrown before anything is played or shown, so a bad state leaves him as he was.
            throw std::out_of_range("UIWorldMapManager: no such state");
    }
    if (sound != nullptr) {
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySfx(sound);
    }
    // Shown before the trigger is set, so the animator's object is active when it arrives. This
    // holds for Disappear too, which needs him visible to play.
    gameObject()->SetActive(true);
    if (platform::Animator* animator = anim.get()) animator->SetTrigger(TriggerName(state));
}

void UIWorldMapManager::SetDirection(bool isRight) {
    // The renderer is told whether to flip, hence the negation: facing right means no flip.
    if (UISpineRenderer* r = render.get()) r->FlipXOnce(!isRight);
}

void UIWorldMapManager::OnPlayAppearSpineAnimation() {
    if (UISpineRenderer* r = render.get()) r->PlayAnimation(Anim_Appear, false);
}

void UIWorldMapManager::OnPlayWalkSpineAnimation() {
    if (UISpineRenderer* r = render.get()) r->PlayAnimation(Anim_Walk, true);
}

void UIWorldMapManager::OnPlayIdle() {
    if (UISpineRenderer* r = render.get()) r->PlayAnimation(Anim_Idle, true);
}

void UIWorldMapManager::OnExit() {
    if (UISpineRenderer* r = render.get()) r->OnExit();
}
