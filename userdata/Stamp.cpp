/*
 * Registers one-time keys in a string set, where a repeat changes nothing but is logged, and
 * stores the set through its field list.
 */
#include "userdata/Stamp.h"

#include "Tessary/Log/LogEx.h"
#include "userdata/RecordJson.h"

namespace UserData {

void Stamp::Regist(const std::string& key) {
    if (!datas.Add(key)) LogEx::W(Log::to, "Already ReceivedGem " + key + " ");
}

void Stamp::WriteJson(nlohmann::ordered_json& out, JsonTarget target) const {
    RecordJson::WriteFields(*this, out, target);
}

void Stamp::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

}  // namespace UserData
