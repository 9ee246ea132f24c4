/*
 * Reports the reads' event reward time, or -1 without one, and accepts it from MIN_REMAIN_SEC up
 * instead of the base rule's hour.
 */
#include "services/LocalPushData_EventReward.h"

#include "services/ILocalPushReads.h"

namespace PushNotifiaction {

int64_t LocalPushData_EventReward::GetRemainTime(const ILocalPushReads& reads) const {
    return reads.EventRewardSec().value_or(-1);
}

bool LocalPushData_EventReward::IsPushable(const ILocalPushReads& reads) const {
    return reads.EventRewardSec().has_value() && GetRemainTime(reads) >= MIN_REMAIN_SEC;
}

}  // namespace PushNotifiaction
