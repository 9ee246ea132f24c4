/*
 * Stores and loads a pet's level through the field list that the class declares.
 */
#include "userdata/Pet.h"

#include "userdata/RecordJson.h"

namespace UserData {

void Pet::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void Pet::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

}  // namespace UserData
