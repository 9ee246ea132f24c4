/*
 * Reports the event world's offline limit, or -1 without one, and keeps the base rule's bound:
 * exactly 3600 seconds is not enough, 3601 is.
 */
#include "services/LocalPushData_OfflineRewardEvent.h"

#include "services/ILocalPushReads.h"

namespace PushNotifiaction {

int64_t LocalPushData_OfflineRewardEvent::GetRemainTime(const ILocalPushReads& reads) const {
    return reads.EventOfflineMaxSec().value_or(-1);
}

bool LocalPushData_OfflineRewardEvent::IsPushable(const ILocalPushReads& reads) const {
    return reads.EventOfflineMaxSec().has_value() && GetRemainTime(reads) > ONE_HOUR_SEC;
}

}  // namespace PushNotifiaction
