/*
 * Passes on the main world's offline limit as it stands, with no missing case to translate.
 */
#include "services/LocalPushData_OfflineRewardMain.h"

#include "services/ILocalPushReads.h"

namespace PushNotifiaction {

int64_t LocalPushData_OfflineRewardMain::GetRemainTime(const ILocalPushReads& reads) const {
    return reads.MainOfflineMaxSec();
}

}  // namespace PushNotifiaction
