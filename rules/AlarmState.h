#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Tessary/State/BaseGameSubState.h"

class Alarm;

namespace SubState {

// The pending research alarms by key. "SetResearchAlarm" (key, seconds left, action) replaces an alarm of that
// key; "RemoveAlram" (key) cancels and forgets one; leaving the state cancels them all. Setting the alarms of the
// running research on entry comes with the research rules.
class AlarmState : public Tessary::BaseGameSubState {
public:
    using Action = std::function<void()>;

    AlarmState();
    ~AlarmState() override;

    void OnExit() override;
    void OnEvent(Tessary::EventMessage* msg) override;

    void SetAlarm(const std::string& key, int leftSec, Action action);
    void RemoveAlarm(const std::string& key);

    std::map<std::string, std::unique_ptr<Alarm>> alarms;
};

}  // namespace SubState
