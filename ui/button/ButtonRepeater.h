#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
class Button;
}

// Repeats a button's click while the finger stays on it: every SlowInputTerm at first, every FastInputTerm once
// the press is older than ThresholdNoticePressingTime. The press's age is real time, the terms game time, so the
// repetition halts while the game is paused.
class ButtonRepeater : public platform::Component,
                       public platform::IPointerDownHandler,
                       public platform::IPointerUpHandler,
                       public platform::IBeginDragHandler {
public:
    ButtonRepeater() : Component(false) {}

    float ThresholdNoticePressingTime = 0.7f;
    float FastInputTerm = 0.05f;
    float SlowInputTerm = 0.1f;
    platform::WeakRef<platform::Button> button;

    void OnPointerDown(const platform::PointerEventData& eventData) override;
    void OnPointerUp(const platform::PointerEventData& eventData) override;
    void OnBeginDrag(const platform::PointerEventData& eventData) override;

    bool isPressing() const { return _isPressing; }
    void isPressing(bool value);
    float GetPressingTime() const { return _pressingTime; }
    void ClickButton();
    // Callers that refuse the repeated action end the repetition with it.
    void OnStopPressing();
    // The editor's reset: the button on the same object.
    void Reset();

protected:
    void OnEnable() override { OnStopPressing(); }

private:
    void StartPress();
    platform::Routine PressRepeat();

    float _pressedTime = 0.0f;
    float _pressingTime = 0.0f;
    bool _isPressing = false;
    platform::Coroutine pressRepeater;
};
