/*
 * Forwards each question to the manager rules or the event pass rules and keeps no state of its
 * own.
 */
#include "rules/RecordRules.h"

#include "rules/EventPass.h"
#include "rules/Logic_Manager.h"

int RecordRules::GetManagerStartLv(const std::string& managerKey) const {
    return Logic_Manager::GetManagerStartLv(managerKey);
}

bool RecordRules::IsUpgradable(const std::string& managerKey) const { return Logic_Manager::IsUpgradable(managerKey); }

PassState RecordRules::GetEventPassState() const { return Logic::EventPass::GetState(); }
