/*
 * Runs a timer as a coroutine started in the constructor and killed by the destructor if it is
 * still running. The action comes first and the removal message last, because the message may end
 * the alarm's life.
 */
#include "flow/Alarm.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/GameStateManager.h"
#include "platform/engine/Timing.h"
#include "platform/engine/YieldInstruction.h"

Alarm::Alarm(std::string key_, int leftSec, std::function<void()> action) : key(std::move(key_)) {
    alarmCoHandler = platform::Timing::RunCoroutine(SetAlarm(key, leftSec, std::move(action)));
}

Alarm::~Alarm() { OnExit(); }

// With leftSec 0 the wait is 1 second, with 59 it is 60.
platform::Routine Alarm::SetAlarm(std::string key, int leftSec, std::function<void()> action) {
    // The extra second is the timer's own; the sum is taken without overflow.
    const int64_t seconds = static_cast<int64_t>(leftSec) + 1;
    const platform::WaitForSeconds wait(static_cast<float>(seconds));
    co_yield wait;
    if (action) action();
    Tessary::GameStateManager::Send(EventName::UI::RemoveAlarm, key);
}

void Alarm::OnExit() {
    if (alarmCoHandler.IsRunning()) platform::Timing::KillCoroutines(alarmCoHandler);
}
