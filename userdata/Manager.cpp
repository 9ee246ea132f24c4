/*
 * Saves and loads a manager card through RecordJson, which works from the members listed in
 * Fields().
 */
#include "userdata/Manager.h"

#include "userdata/RecordJson.h"

namespace UserData {

void Manager::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void Manager::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

}  // namespace UserData
