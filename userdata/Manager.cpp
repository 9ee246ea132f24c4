#include "userdata/Manager.h"

#include "userdata/RecordJson.h"

namespace UserData {

void Manager::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const {
    RecordJson::Write(out, "lv", lv, t);
    RecordJson::Write(out, "count", count, t);
}

void Manager::ReadJson(const nlohmann::ordered_json& in) {
    RecordJson::Read(in, "lv", lv);
    RecordJson::Read(in, "count", count);
}

}  // namespace UserData
