/*
 * Reports the remaining time of one laboratory's research and writes the body from the research's
 * name. Refresh has to run before IsPushable, because an empty body is how a laboratory without
 * research is kept out.
 */
#include "services/LocalPushData_ResearchComplete.h"

#include "services/ILocalPushReads.h"
#include "Tessary/TessaryContext.h"

namespace PushNotifiaction {

int64_t LocalPushData_ResearchComplete::GetRemainTime(const ILocalPushReads& reads) const {
    return reads.ResearchRemainSec(labKey).value_or(-1);
}

bool LocalPushData_ResearchComplete::IsPushable(const ILocalPushReads& reads) const {
    return !body.empty() && GetRemainTime(reads) >= MIN_REMAIN_SEC;
}

void LocalPushData_ResearchComplete::Refresh(const ILocalPushReads& reads) {
    const std::optional<std::string> research = reads.ResearchName(labKey);
    if (!research) {
        // Clearing also removes the name of a research that has ended since the last refresh.
        body.clear();
        return;
    }
    body = Tessary::TessaryContext::Localize(Tessary::TessaryUser::User, "Lo_PushNotification_Lab");
    const std::string marker = "{0}";
    // The first marker alone is replaced; a text without one is used unchanged.
    if (const size_t at = body.find(marker); at != std::string::npos) body.replace(at, marker.size(), *research);
}

}  // namespace PushNotifiaction
