/*
 * Reports when the last missing card will arrive, or -1 when the reads give no time, and needs at
 * least five minutes until then.
 */
#include "services/LocalPushData_GoldRushCardFull.h"

#include "services/ILocalPushReads.h"

namespace PushNotifiaction {

int64_t LocalPushData_GoldRushCardFull::GetRemainTime(const ILocalPushReads& reads) const {
    return reads.GoldRushFullSec().value_or(-1);
}

bool LocalPushData_GoldRushCardFull::IsPushable(const ILocalPushReads& reads) const {
    return reads.GoldRushFullSec().has_value() && GetRemainTime(reads) >= MIN_REMAIN_SEC;
}

}  // namespace PushNotifiaction
