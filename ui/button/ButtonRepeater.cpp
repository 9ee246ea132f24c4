/*
 * Turns a held pointer into repeated clicks. A press starts a coroutine that waits a term, clicks
 * and loops; release, a drag or enabling the component stops it through OnStopPressing.
 */
#include "ui/button/ButtonRepeater.h"

#include "platform/engine/Time.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"

void ButtonRepeater::OnPointerDown(const platform::PointerEventData&) {
    if (_isPressing) return;
    StartPress();
}

void ButtonRepeater::OnPointerUp(const platform::PointerEventData&) { OnStopPressing(); }

void ButtonRepeater::OnBeginDrag(const platform::PointerEventData&) { OnStopPressing(); }

void ButtonRepeater::isPressing(bool value) {
    if (value)
        StartPress();
    else
        OnStopPressing();
}

void ButtonRepeater::StartPress() {
    _isPressing = true;
    _pressedTime = platform::Time::realtimeSinceStartup();
    // A routine still running is kept, so isPressing(true) during a press restarts the press's age
    // without adding a second loop of clicks.
    if (!pressRepeater.IsRunning()) pressRepeater = StartCoroutine(PressRepeat());
}

platform::Routine ButtonRepeater::PressRepeat() {
    _pressingTime = 0.0f;
    for (;;) {
        const float held = platform::Time::realtimeSinceStartup() - _pressedTime;
        const float term = held > ThresholdNoticePressingTime ? FastInputTerm : SlowInputTerm;
        // Waiting comes before clicking, so a press released within the first term adds no click.
        // With the defaults, a press 0.75 s old exceeds 0.7 and waits 0.05 s.
        co_yield platform::WaitForSeconds(term);
        _pressingTime += term;
        ClickButton();
    }
}

void ButtonRepeater::ClickButton() {
    platform::Button* target = button.get();
    if (target == nullptr) return;
    target->onClick().Invoke("ButtonRepeater");
    if (auto* animator = target->GetComponent<platform::Animator>()) animator->SetTrigger("Pressed");
}

void ButtonRepeater::OnStopPressing() {
    // _pressingTime is left as it is, so GetPressingTime still gives the last press's sum.
    _pressedTime = 0.0f;
    _isPressing = false;
    if (pressRepeater.IsRunning()) StopCoroutine(pressRepeater);
    pressRepeater = {};
}

void ButtonRepeater::Reset() { button = GetComponent<platform::Button>(); }
