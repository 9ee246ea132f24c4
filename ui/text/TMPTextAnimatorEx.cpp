/*
 * Offers the typewriter operations on a plain UIText by casting it to TMPTextAnimator. AsAnimator
 * does the cast for the entry points and logs a failure, a null text included, after which the
 * call ends without effect. The longer PlayTypeWriter sets the message and passes on to the
 * shorter one, which attaches the listeners and starts typing.
 */
#include "ui/text/TMPTextAnimatorEx.h"

#include "platform/engine/Debug.h"
#include "ui/text/TMPTextAnimator.h"

namespace UI {

namespace {

TMPTextAnimator* AsAnimator(UIText* uiText) {
    auto* animator = dynamic_cast<TMPTextAnimator*>(uiText);
    if (animator == nullptr)
        platform::Debug::LogError("TMPTextAnimator Is Null // the typewriter needs a text with the typewriter label");
    return animator;
}

}  // namespace

void TMPTextAnimatorEx::PlayTypeWriter(UIText* uiText, const std::string& msg, std::function<void()> onComplete,
                                       std::function<void(char32_t)> onCharVisible, float speed) {
    TMPTextAnimator* animator = AsAnimator(uiText);
    if (animator == nullptr) return;
    // Set hidden, so the whole message does not show before its typing starts.
    animator->SetText(msg, true);
    PlayTypeWriter(uiText, std::move(onComplete), std::move(onCharVisible), speed);
}

// Types the text already set. An empty action is not passed on, so a listener from an earlier play
// stays attached.
void TMPTextAnimatorEx::PlayTypeWriter(UIText* uiText, std::function<void()> onComplete,
                                       std::function<void(char32_t)> onCharVisible, float speed) {
    TMPTextAnimator* animator = AsAnimator(uiText);
    if (animator == nullptr) return;
    // Listeners first: a text with nothing to type is shown at once, and that is its completion.
    if (onComplete) animator->SetEventOnCompleteTextShow(std::move(onComplete));
    if (onCharVisible) animator->SetEventOnCharVisible(std::move(onCharVisible));
    animator->StartTypeWriter(speed);
}

void TMPTextAnimatorEx::SkipTypeWriter(UIText* uiText) {
    if (TMPTextAnimator* animator = AsAnimator(uiText)) animator->SkipTypeWriter();
}

void TMPTextAnimatorEx::SetSpeedTypeWriter(UIText* uiText, float speed) {
    if (TMPTextAnimator* animator = AsAnimator(uiText)) animator->SetSpeed(speed);
}

void TMPTextAnimatorEx::SetText(UIText* uiText, const std::string& msg, bool isHide) {
    if (TMPTextAnimator* animator = AsAnimator(uiText)) animator->SetText(msg, isHide);
}

// A text of another kind counts as not typing, but each such question logs an error, which adds up
// when polled.
bool TMPTextAnimatorEx::IsTypeWriting(UIText* uiText) {
    TMPTextAnimator* animator = AsAnimator(uiText);
    return animator != nullptr && animator->IsPlaying();
}

}  // namespace UI
