#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class GameObject;
}

// The full-screen overlay shown while the game waits for an outside answer (a purchase, an advert, a cloud save):
// it blocks the screen and the back key, and hides by itself after an optional longest wait in real time, so a
// paused game still gets its screen back.
class UILoading : public platform::Component {
public:
    using Callback = std::function<void()>;

    UILoading() : Component(false) {}

    platform::WeakRef<platform::GameObject> objLoading;

    // With maxLoading > 0 it hides after that many seconds of real time. Shown twice, it keeps the first caller's
    // hide callback and runs the second's after it, so neither caller waits for ever.
    void Show(float maxLoading, Callback onHide);
    void Hide();
    void Hide(float delay);
    bool IsShown() const;

protected:
    void OnDestroy() override;

private:
    // The hide timer's tag in the global scheduler: this overlay's own.
    std::string TimerTag() const;
    void StartHideTimer(float seconds);
    void StopHideTimer();
    static platform::Routine HideAfter(platform::WeakRef<UILoading> self, float seconds);

    Callback _onHide;
};
