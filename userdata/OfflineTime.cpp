/*
 * Supplies the log prefix and the JSON saving and loading for the time a world was left, with the
 * stored member taken from Fields().
 */
#include "userdata/OfflineTime.h"

#include "Tessary/Log/Dbg.h"
#include "userdata/RecordJson.h"

namespace UserData {

std::string OfflineTime::LogPrefix() const { return Dbg::Prefix("OfflineTime"); }

void OfflineTime::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void OfflineTime::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

}  // namespace UserData
