#include "userdata/OfflineTime.h"

#include "Tessary/Log/Dbg.h"
#include "userdata/RecordJson.h"

namespace UserData {

std::string OfflineTime::LogPrefix() const { return Dbg::Prefix("OfflineTime"); }

void OfflineTime::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const {
    RecordJson::Write(out, "offTs", _offTs, t);
}

void OfflineTime::ReadJson(const nlohmann::ordered_json& in) { RecordJson::Read(in, "offTs", _offTs); }

}  // namespace UserData
