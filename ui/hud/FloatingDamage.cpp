/*
 * Plays a damage number from the pool. MakeMotions builds the jump and fade once, Activate places
 * the copy and starts its exit timer, and ShowDamage sets the text and replays both motions.
 * OnExit pauses them for the next use, while KillMotions ends them for good.
 */
#include "ui/hud/FloatingDamage.h"

#include "core/Rands.h"
#include "platform/engine/Transform.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Label.h"

namespace UI {

const platform::Color FloatingDamage::YELLOW{1.0f, 0.92156863f, 0.015686275f, 1.0f};

void FloatingDamage::MakeMotions(const Jump& jump, bool grow) {
    platform::Transform* moving = holder.get();
    if (moving != nullptr) {
        // The random end and power are drawn here, not at each replay. A spreadX of 50 gives an x
        // between -50 and 50.
        const platform::Vector3 end(Rands::Range(-jump.spreadX, jump.spreadX), Rands::Range(jump.minY, jump.maxY),
                                    0.0f);
        jumpTween = platform::TweenRegistry::NewSequence();
        jumpTween.Append(platform::TweenShortcuts::LocalJump(moving, end, Rands::Range(jump.minPower, jump.maxPower),
                                                             1, animTime));
        if (grow) {
            jumpTween.Join(platform::TweenShortcuts::Scale(moving, platform::Vector3(1.5f, 1.5f, 0.0f), animTime * 0.5f)
                               .SetEase(platform::Ease::OutElastic));
        }
        // Kept after finishing so that ShowDamage can restart it, and paused so that it does not
        // play before then.
        jumpTween.SetAutoKill(false).Pause();
    }
    if (platform::Label* label = txtDmg.get()) {
        // Takes half of animTime: with 1.0 the number has faded out after 0.5 seconds, while the
        // jump goes on to 1.0.
        fadeTween = platform::TweenShortcuts::Fade(label, 0.0f, animTime * 0.5f)
                        .SetEase(platform::Ease::InCirc)
                        .SetAutoKill(false);
        fadeTween.Pause();
    }
}

void FloatingDamage::Activate(const platform::Vector3& pos) {
    HUD::Activate(pos);
    localScale(platform::Vector3(1, 1, 1));
    // The previous jump left the holder away from the centre.
    if (platform::Transform* moving = holder.get()) moving->localPosition(platform::Vector3(0, 0, 0));
    // A timer left from an earlier activation would end this one early: with animTime 1.0 and a
    // new start after 0.8 seconds, only 0.2 would remain.
    StopCoroutine(_exitCall);
    _exitCall = StartCoroutine(ExitAfter(animTime, platform::WeakRef<FloatingDamage>(this)));
}

platform::Routine FloatingDamage::ExitAfter(float seconds, platform::WeakRef<FloatingDamage> self) {
    co_yield platform::WaitForSeconds(seconds);
    // The copy may have been destroyed during the wait, hence the weak reference.
    if (FloatingDamage* damage = self.get()) damage->OnExit();
}

void FloatingDamage::ShowDamage(const std::string& text, const platform::Color& col) {
    _text = text;
    if (platform::Label* label = txtDmg.get()) {
        label->text(text);
        label->color(col);
    }
    jumpTween.Restart();
    fadeTween.Restart();
}

void FloatingDamage::OnRefresh() {
    if (platform::Label* label = txtDmg.get()) label->text(_text);
}

void FloatingDamage::OnExit() {
    jumpTween.Pause();
    fadeTween.Pause();
    StopCoroutine(_exitCall);
    _exitCall = {};
    // Last, because it hands the copy back to the pool.
    HUD::OnExit();
}

void FloatingDamage::KillMotions(bool complete) {
    jumpTween.Kill(complete);
    fadeTween.Kill(complete);
}

}  // namespace UI
