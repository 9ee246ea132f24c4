/*
 * Owns the pending alarms and changes them on two UI messages. A message whose parameters do not
 * cast to the expected types is ignored. Setting goes through removal, so a key has one alarm at a
 * time.
 */
#include "rules/AlarmState.h"

#include <algorithm>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "flow/Alarm.h"
#include "rules/Logic_Research.h"

namespace SubState {

// Defined here, where Alarm is a complete type; the header only declares it, and the map's
// unique_ptr needs the full type to delete one.
AlarmState::AlarmState() = default;
AlarmState::~AlarmState() = default;

void AlarmState::OnEnter() {
    BaseGameSubState::OnEnter();
    Logic_Research::SetAllResearchAlarms();
}

void AlarmState::OnExit() {
    BaseGameSubState::OnExit();
    alarms.clear();  // each alarm cancels itself as it goes
}

void AlarmState::OnEvent(Tessary::EventMessage* msg) {
    BaseGameSubState::OnEvent(msg);
    if (msg == nullptr) return;
    if (msg->Msg == EventName::UI::SetAlarm) {
        std::string key;
        int leftSec = 0;
        Action action;
        if (Tessary::TryCast(msg->InParams, key, leftSec, action)) SetAlarm(key, leftSec, std::move(action));
    } else if (msg->Msg == EventName::UI::RemoveAlarm) {
        std::string key;
        if (Tessary::TryCast(msg->InParams, key)) RemoveAlarm(key);
    }
}

void AlarmState::SetAlarm(const std::string& key, int leftSec, Action action) {
    // The old alarm's OnExit runs before its successor is built.
    RemoveAlarm(key);
    alarms[key] = std::make_unique<Alarm>(key, std::max(leftSec, 0), std::move(action));
}

void AlarmState::RemoveAlarm(const std::string& key) {
    auto it = alarms.find(key);
    if (it == alarms.end()) return;
    // Out of the map first: the alarm's own removal message may arrive while it is being cancelled.
    std::unique_ptr<Alarm> alarm = std::move(it->second);
    alarms.erase(it);
    // The local pointer keeps the alarm alive through this call and destroys it on return.
    alarm->OnExit();
}

}  // namespace SubState
