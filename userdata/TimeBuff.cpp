/*
 * Runs a charged timer that notices its end only when it is read or charged again. Both paths then
 * go through RunOut, which marks the cached figures dirty and clears the fields.
 */
#include "userdata/TimeBuff.h"

#include <algorithm>

#include "core/time/TimeBase.h"
#include "flow/CachedDataManager.h"
#include "userdata/LeftTime.h"
#include "userdata/RecordJson.h"

namespace UserData {

void TimeBuff::RunOut() {
    if (CachedDataManager* cached = CachedDataManager::In()) cached->SetDirty();
    Clear();
}

int32_t TimeBuff::GetLeftSec(int64_t nowTs) {
    if (ts == 0) return 0;
    // A device clock set back before the charge shows no more than the charge itself.
    const int32_t r = GetLeftSecBounded(nowTs, ts, chargeTime);
    if (r < 1) RunOut();
    // r was taken before RunOut cleared the fields, so this call still reports the 0 or -1 it
    // found.
    return r;
}

void TimeBuff::Charge(int64_t nowTs, int32_t chargeAmount, int32_t maxTime) {
    int64_t left = 0;
    if (ts != 0) {
        const int32_t r = GetLeftSecBounded(nowTs, ts, chargeTime);
        if (r < 1) {
            RunOut();
        } else {
            left = r;
        }
    }
    ts = nowTs;
    // Added in 64 bits before the cap, so the sum cannot overflow: 600 left plus 1,800 charged
    // with a maximum of 2,000 gives 2,000.
    chargeTime = static_cast<int32_t>(std::min<int64_t>(int64_t{chargeAmount} + left, maxTime));
}

void TimeBuff::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void TimeBuff::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

}  // namespace UserData
