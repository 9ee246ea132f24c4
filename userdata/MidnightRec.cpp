/*
 * Counts by id within one day: Get first checks resetTs against the daily reset and, when it has
 * passed, empties all counters and restamps, so even a reading can change the record.
 */
#include "userdata/MidnightRec.h"

#include "core/time/TimeMan.h"
#include "userdata/RecordJson.h"

int32_t MidnightRec::Get(const std::string& id) {
    if (TimeMan::In()->IsMidnightOver(resetTs)) Reset();
    return recs.Get(id);
}

void MidnightRec::Reset() {
    recs.Clear();
    resetTs = TimeMan::NowJs();
}

void MidnightRec::WriteJson(nlohmann::ordered_json& out, UserData::JsonTarget target) const {
    UserData::RecordJson::WriteFields(*this, out, target);
}

void MidnightRec::ReadJson(const nlohmann::ordered_json& in) { UserData::RecordJson::ReadFields(*this, in); }
