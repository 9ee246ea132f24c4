#include "userdata/Pet.h"

#include "userdata/RecordJson.h"

namespace UserData {

void Pet::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::Write(out, "lv", lv, t); }

void Pet::ReadJson(const nlohmann::ordered_json& in) { RecordJson::Read(in, "lv", lv); }

}  // namespace UserData
