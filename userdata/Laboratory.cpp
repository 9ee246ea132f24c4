/*
 * Runs one research at a time against the clock. SetResearch stamps the start, and GetLeftCoolTime
 * derives the seconds left from that stamp, the level in the user's research record and the delay
 * the rules give for the current manager. The two state checks are readings of that result, so no
 * finished flag is stored.
 */
#include "userdata/Laboratory.h"

#include "core/time/TimeMan.h"
#include "userdata/IProgressRules.h"
#include "userdata/IProgressTables.h"
#include "userdata/LeftTime.h"
#include "userdata/ProgressNeighbours.h"
#include "userdata/RecordJson.h"
#include "userdata/ResearchInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UserData {

void Laboratory::SetResearch(const std::string& rKey, int64_t bTs) {
    research = rKey;
    startTs = bTs;
    manager.reset();
}

void Laboratory::Clear() { RecordFields::Reset(*this); }

int32_t Laboratory::GetLeftCoolTime(int64_t nowTs) const {
    if (!HasResearch()) return 0;
    const int lv = User::data() ? User::data()->resInfo()->GetLv(*research) : 0;
    // A research at its top level has no time left whatever startTs says, so IsCompleteResearching
    // holds for it at once.
    if (lv >= ProgressNeighbours::Tables().GetResearchMaxLv(*research)) return 0;
    // The delay follows the manager assigned now, so changing the manager changes the time left at once.
    const int delay = ProgressNeighbours::Rules().GetResearchDelay(GetManager(), *research);
    return GetLeftSecBounded(nowTs, startTs, delay);
}

// An idle laboratory also has 0 seconds left, so HasResearch is what tells finished from idle.
bool Laboratory::IsCompleteResearching() const { return HasResearch() && GetLeftCoolTime(TimeMan::NowJs()) < 1; }

bool Laboratory::IsReseraching() const { return GetLeftCoolTime(TimeMan::NowJs()) > 0; }

void Laboratory::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void Laboratory::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

}  // namespace UserData
