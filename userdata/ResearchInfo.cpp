/*
 * Stores and sums research levels: Copy and the JSON pair work through the Fields lists, and the
 * lookups treat a null entry like a missing key.
 */
#include "userdata/ResearchInfo.h"

#include <stdexcept>

#include "userdata/RecordJson.h"

namespace UserData {

void Research::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void Research::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

// A null pointer or a record of another type fails the cast and leaves this record as it was.
void ResearchInfo::Copy(const IUserData* other) {
    const auto* from = dynamic_cast<const ResearchInfo*>(other);
    if (from) RecordFields::Copy(*this, *from);
}

void ResearchInfo::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const {
    RecordJson::WriteFields(*this, out, t);
}

void ResearchInfo::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

// Returns 0 both for an undiscovered research and for one still at level 0; HasResearch tells them
// apart.
int32_t ResearchInfo::GetLv(const std::string& key) const {
    const auto* research = researches.Find(key);
    return research && *research ? (*research)->GetLv() : 0;
}

void ResearchInfo::LvUp(const std::string& key, int32_t adder) {
    const auto* research = researches.Find(key);
    // Throws before anything changes; discovering a research is left to AddNew.
    if (!research || !*research) throw std::out_of_range("no research discovered under the key " + key);
    (*research)->AddLv(adder);
}

int32_t ResearchInfo::GetTotalLv() const {
    int32_t total = 0;
    for (const auto& [key, research] : researches) {
        if (research) total += research->GetLv();
    }
    return total;
}

}  // namespace UserData
