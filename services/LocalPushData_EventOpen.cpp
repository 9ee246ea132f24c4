/*
 * Passes count to the reads and turns a missing answer into -1; an opening 300 seconds away is
 * still accepted, one 299 seconds away is not.
 */
#include "services/LocalPushData_EventOpen.h"

#include "services/ILocalPushReads.h"

namespace PushNotifiaction {

int64_t LocalPushData_EventOpen::GetRemainTime(const ILocalPushReads& reads) const {
    return reads.EventOpenSec(count).value_or(-1);
}

bool LocalPushData_EventOpen::IsPushable(const ILocalPushReads& reads) const {
    return reads.EventOpenSec(count).has_value() && GetRemainTime(reads) >= MIN_REMAIN_SEC;
}

}  // namespace PushNotifiaction
