#pragma once

#include <cstdint>
#include <string>

#include "Tessary/Singleton/MonoSingletonWithCreateDontDestory.h"
#include "platform/engine/Routine.h"
#include "platform/time/DateTime.h"
#include "ui/text/LanguageChannel.h"

// The player's log-in bookkeeping, the save every 30 s and the play minute every 60 s (both on game time, so they
// stand still while paused), and the saves on focus loss and on quit.
class GameManager : public Tessary::MonoSingletonWithCreateDontDestory<GameManager> {
public:
    static constexpr float SAVE_INTERVAL_SEC = 30.0f;
    static constexpr float PLAY_TIME_INTERVAL_SEC = 60.0f;

    // The language channel (LanguageChannel::Get): broadcast after another language was chosen.
    static platform::EventChannel<ChangeLangEvent>& langChannel();

    // The title's first step: prepares the tween registry (recycling, safe mode, 1024 tweens, 256 sequences).
    void Init();
    // Starts the periodic routines, counts a play day when this is the first log-in of a local day, stamps the
    // log-in and marks the analytics user properties.
    void LogIn();
    // Whether lastLogInTs lies before the start of the current local day.
    static bool IsNextDay(int64_t lastLogInTs);
    // A developer screenshot: only when S went down in this frame while the left Alt key is held, the screen is
    // written to ScreenShotPath of the local time now. Nothing in the game calls it.
    void CaptureScreenShot();
    // "<working folder>/../Screenshots/<product name>_<yyyyMMdd-HHmmss>.png".
    static std::string ScreenShotPath(const platform::DateTime& localNow);

protected:
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    static platform::Routine SaveRoutine();
    static platform::Routine PlayTimeRoutine();
};
