/*
 * Copies and converts the two player levels through the shared field helpers, and takes the user
 * level from the main world entered.
 */
#include "userdata/UserInfo.h"

#include "userdata/IRecordTables.h"
#include "userdata/RecordCast.h"
#include "userdata/RecordJson.h"
#include "userdata/RecordNeighbours.h"

namespace UserData {

void UserInfo::Copy(const IUserData* other) { RecordFields::Copy(*this, RecordCast<UserInfo>(other)); }

void UserInfo::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void UserInfo::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

void UserInfo::OnNewWorld(const std::string& worldKey) {
    const IRecordTables& tables = RecordNeighbours::Tables();
    // Set, not raised: a world of level 3 turns lv 5 into 3.
    if (tables.GetWorldType(worldKey) == WorldType::Main) lv = tables.GetWorldLevel(worldKey);
}

}  // namespace UserData
