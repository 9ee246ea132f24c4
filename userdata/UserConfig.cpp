/*
 * Resets, copies and converts the settings record through the shared field helpers, and adds what
 * needs the clock or a choice: the last-online stamp and the switch of the level-up mode.
 */
#include "userdata/UserConfig.h"

#include <stdexcept>

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "core/time/TimeMan.h"
#include "userdata/RecordJson.h"

namespace UserData {

UserConfig::UserConfig() : onlineTs(TimeMan::NowJs()) {}

void UserConfig::Init() { RecordFields::Reset(*this); }

void UserConfig::Copy(const IUserData* other) {
    const auto* from = dynamic_cast<const UserConfig*>(other);
    if (from) RecordFields::Copy(*this, *from);
}

void UserConfig::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void UserConfig::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

void UserConfig::ToggleLvUpState() {
    // Both known values return from inside the switch, so the lines after it run only for a stored
    // number outside the enum, such as 7.
    switch (lvUpState) {
        case LvUpType::x1:
            lvUpState = LvUpType::xMax;
            return;
        case LvUpType::xMax:
            lvUpState = LvUpType::x1;
            return;
    }
    // A stored value of neither kind reads as x1, so the tap still switches to xMax.
    LogEx::W(Log::UD, "lvUpState {0} is neither x1 nor xMax; read as x1", static_cast<int>(lvUpState));
    lvUpState = LvUpType::xMax;
}

void UserConfig::SaveOnline() { onlineTs = TimeMan::NowJs(); }

}  // namespace UserData
