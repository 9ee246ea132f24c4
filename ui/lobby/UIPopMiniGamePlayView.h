#pragma once

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/lobby/UIPopMiniGamePlayModel.h"

namespace platform {
class ParticleSystem;
class Slider;
}  // namespace platform
namespace UI {
class UIText;
}

// The running mini-game: the time left on a bar and in seconds, and the golden nuts that reached the counter
// against the world's goal. It ends the run when the time is up or the goal is reached.
class UIPopMiniGamePlayView : public UI::UIPopupViewT<UIPopMiniGamePlayModel> {
public:
    UI::UIText* txtNutCount = nullptr;
    UI::UIText* txtTime = nullptr;
    platform::WeakRef<platform::Slider> timerBar;
    platform::WeakRef<platform::ParticleSystem> gaugeParticle;
    platform::Coroutine timerCo;
    float tick = 0.0f;  // seconds left
    float term = 0.0f;  // seconds of the run

    void OnEnter(UIPopMiniGamePlayModel* model) override;
    void OnExit() override;
    void RefreshNutCount();
    // The goal is reached: the run ends at once.
    void StopTimeCount();
    void OnTimeOut();

    static std::string TimeText(float seconds);

private:
    static platform::Routine TimerCo(platform::WeakRef<UIPopMiniGamePlayView> self);
    void StopTimer();
    bool timedOut_ = false;
};
