/*
 * Shows one damage number on a pooled copy and ends it after animTime. Generate takes the copy and
 * calls OnEnter, Activate and ShowDamage in that order, so it is placed before its motion starts.
 * OnGenerate builds the tweens paused, ShowDamage restarts them for each showing and OnDestroy
 * kills them.
 */
#include "ui/hud/MiniHUDDamage.h"

#include "core/Rands.h"
#include "platform/engine/Transform.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Label.h"

namespace UI {

const platform::Color MiniHUDDamage::YELLOW{1.0f, 0.92156863f, 0.015686275f, 1.0f};

MiniHUDDamage* MiniHUDDamage::Generate(const platform::Vector3& pos, const std::string& dmgTxt,
                                       const platform::Color& col) {
    // Without a valid pool the answer is null, so callers must expect no copy.
    auto* damage = PoolManager::IsValid()
                       ? PoolManager::Spawn<MiniHUDDamage>(TEMPLATE, PoolName::HUD, HudHolder())
                       : nullptr;
    if (damage == nullptr) return nullptr;
    damage->OnEnter(std::any());
    damage->Activate(pos);
    damage->ShowDamage(dmgTxt, col);
    return damage;
}

void MiniHUDDamage::OnGenerate() {
    platform::Transform* moving = holder.get();
    if (moving != nullptr) {
        // The end point is drawn when the tweens are built, not when they restart, so a copy
        // repeats its path.
        const platform::Vector3 end(Rands::Range(-4.0f, 4.0f), Rands::Range(2.0f, 3.0f), 0.0f);
        jumpTween = platform::TweenRegistry::NewSequence();
        // Join starts the growth together with the jump; if animTime were 1 second, the growth
        // would end at 0.5.
        jumpTween.Append(platform::TweenShortcuts::LocalJump(moving, end, Rands::Range(2.0f, 4.0f), 1, animTime))
            .Join(platform::TweenShortcuts::Scale(moving, platform::Vector3(1.5f, 1.5f, 0.0f), animTime * 0.5f)
                      .SetEase(platform::Ease::OutElastic))
            .SetAutoKill(false)
            .Pause();
    }
    if (platform::Label* label = txtDmg.get()) {
        fadeTween = platform::TweenShortcuts::Fade(label, 0.0f, animTime * 0.5f)
                        .SetEase(platform::Ease::InCirc)
                        .SetAutoKill(false);
        fadeTween.Pause();
    }
}

void MiniHUDDamage::Activate(const platform::Vector3& pos) {
    HUD::Activate(pos);
    localScale(platform::Vector3(1, 1, 1));
    if (platform::Transform* moving = holder.get()) moving->localPosition(platform::Vector3(0, 0, 0));
    // A wait left from an earlier activation would end this showing too soon.
    StopCoroutine(_exitCall);
    _exitCall = StartCoroutine(ExitAfter(animTime, platform::WeakRef<MiniHUDDamage>(this)));
}

platform::Routine MiniHUDDamage::ExitAfter(float seconds, platform::WeakRef<MiniHUDDamage> self) {
    co_yield platform::WaitForSeconds(seconds);
    // The weak reference gives null if the component went away during the wait.
    if (MiniHUDDamage* damage = self.get()) damage->OnExit();
}

void MiniHUDDamage::ShowDamage(const std::string& text, const platform::Color& col) {
    if (platform::Label* label = txtDmg.get()) {
        label->text(text);
        label->color(col);
    }
    jumpTween.Restart();
    fadeTween.Restart();
}

void MiniHUDDamage::OnExit() {
    StopCoroutine(_exitCall);
    _exitCall = {};
    HUD::OnExit();
}

void MiniHUDDamage::OnDestroy() {
    // With auto-kill off the tweens outlive their end, so they must be killed here.
    jumpTween.Kill();
    fadeTween.Kill();
    HUD::OnDestroy();
}

}  // namespace UI
