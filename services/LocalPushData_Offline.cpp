/*
 * Counts down from the last online time to the chosen day, and treats a moment already reached as
 * -1, which is never pushable.
 */
#include "services/LocalPushData_Offline.h"

#include "services/ILocalPushReads.h"

namespace PushNotifiaction {

int64_t LocalPushData_Offline::GetRemainTime(const ILocalPushReads& reads) const {
    // The timestamps are in milliseconds, the result in seconds: for day 3, two days after the
    // last online time, 259200 - 172800 = 86400.
    const int64_t remain = day * 86400LL - (reads.NowTs() - reads.OnlineTs()) / 1000;
    return remain > 0 ? remain : -1;
}

bool LocalPushData_Offline::IsPushable(const ILocalPushReads& reads) const {
    return GetRemainTime(reads) >= MIN_REMAIN_SEC;
}

}  // namespace PushNotifiaction
