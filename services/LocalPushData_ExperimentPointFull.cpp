/*
 * Reports when the experiment points will be full, with -1 for no answer, such as when they are
 * full already; five minutes ahead is enough to be pushable.
 */
#include "services/LocalPushData_ExperimentPointFull.h"

#include "services/ILocalPushReads.h"

namespace PushNotifiaction {

int64_t LocalPushData_ExperimentPointFull::GetRemainTime(const ILocalPushReads& reads) const {
    return reads.ExperimentFullSec().value_or(-1);
}

bool LocalPushData_ExperimentPointFull::IsPushable(const ILocalPushReads& reads) const {
    return reads.ExperimentFullSec().has_value() && GetRemainTime(reads) >= MIN_REMAIN_SEC;
}

}  // namespace PushNotifiaction
