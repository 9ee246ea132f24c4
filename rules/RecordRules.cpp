#include "rules/RecordRules.h"

#include "rules/Logic_Manager.h"
#include "userdata/EventPass.h"
#include "userdata/Pass.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

int RecordRules::GetManagerStartLv(const std::string& managerKey) const {
    return Logic_Manager::GetManagerStartLv(managerKey);
}

bool RecordRules::IsUpgradable(const std::string& managerKey) const { return Logic_Manager::IsUpgradable(managerKey); }

PassState RecordRules::GetEventPassState() const {
    UserData::UserDataCore* core = User::data();
    if (core == nullptr || !core->pass()) return PassState::Locked;
    return core->pass()->eventPass.GetState();
}
