#include "userdata/UserInfo.h"

#include "userdata/IRecordTables.h"
#include "userdata/RecordCast.h"
#include "userdata/RecordJson.h"
#include "userdata/RecordNeighbours.h"

namespace UserData {

void UserInfo::Copy(const IUserData* other) {
    const auto& from = RecordCast<UserInfo>(other);
    lv = from.lv;
    profitLv = from.profitLv;
}

void UserInfo::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const {
    RecordJson::Write(out, "lv", lv, t);
    RecordJson::Write(out, "profitLv", profitLv, t);
}

void UserInfo::ReadJson(const nlohmann::ordered_json& in) {
    RecordJson::Read(in, "lv", lv);
    RecordJson::Read(in, "profitLv", profitLv);
}

void UserInfo::OnNewWorld(const std::string& worldKey) {
    const IRecordTables& tables = RecordNeighbours::Tables();
    if (tables.GetWorldType(worldKey) == WorldType::Main) lv = tables.GetWorldLevel(worldKey);
}

}  // namespace UserData
