#include "userdata/Stamp.h"

#include "Tessary/Log/LogEx.h"
#include "userdata/RecordJson.h"

namespace UserData {

void Stamp::Regist(const std::string& key) {
    if (!datas.Add(key)) LogEx::W(Log::to, "Already ReceivedGem " + key + " ");
}

void Stamp::WriteJson(nlohmann::ordered_json& out, JsonTarget target) const {
    RecordJson::Write(out, "datas", datas, target);
}

void Stamp::ReadJson(const nlohmann::ordered_json& in) { RecordJson::Read(in, "datas", datas); }

}  // namespace UserData
