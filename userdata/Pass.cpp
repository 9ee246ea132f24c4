/*
 * Resets, copies and stores the three passes as one record. Copy falls back to Init when the
 * source is null or another type, so old contents never remain.
 */
#include "userdata/Pass.h"

#include "userdata/RecordJson.h"

namespace UserData {

void Pass::Init() { RecordFields::Reset(*this); }

void Pass::Copy(const IUserData* other) {
    const auto* from = dynamic_cast<const Pass*>(other);
    if (!from) {
        Init();
        return;
    }
    RecordFields::Copy(*this, *from);
}

void Pass::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void Pass::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

}  // namespace UserData
