#pragma once

#include <functional>
#include <string>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"

// One pending one-shot timer of the alarm sub-state. When its time is up it runs its action and sends
// "RemoveAlram" with its key, on which the alarm sub-state forgets it.
class Alarm {
public:
    Alarm(std::string key, int leftSec, std::function<void()> action);
    ~Alarm();
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;

    // The timer routine: (leftSec + 1) seconds of game time, then the action and the removal message. It keeps
    // its own copies: the removal it sends may destroy this alarm while the routine still runs.
    static platform::Routine SetAlarm(std::string key, int leftSec, std::function<void()> action);
    // Cancels the timer: the action does not run and nothing is sent.
    void OnExit();

    std::string key;
    platform::Coroutine alarmCoHandler;
};
