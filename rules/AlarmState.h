#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Tessary/State/BaseGameSubState.h"

class Alarm;

namespace SubState {

// The pending research alarms by key. "SetResearchAlarm" (key, seconds left, action) replaces an alarm of that
// key; "RemoveAlram" (key) cancels and forgets one; leaving the state cancels them all. Entering sets one alarm
// for every laboratory's unfinished research from the saved times.
class AlarmState : public Tessary::BaseGameSubState {
public:
    using Action = std::function<void()>;

    AlarmState();
    ~AlarmState() override;

    void OnEnter() override;
    void OnExit() override;
    void OnEvent(Tessary::EventMessage* msg) override;

    // A negative time (a clock that moved) counts as none: the action runs a second later.
    void SetAlarm(const std::string& key, int leftSec, Action action);
    void RemoveAlarm(const std::string& key);

    std::map<std::string, std::unique_ptr<Alarm>> alarms;
};

}  // namespace SubState
