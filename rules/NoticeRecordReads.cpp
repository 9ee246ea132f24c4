/*
 * Answers two notice questions by asking the event-pass rule and the asset record afresh on each
 * call.
 */
#include "rules/NoticeRecordReads.h"

#include "rules/EventPass.h"
#include "tables/Define.h"
#include "userdata/Asset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

bool NoticeRecordReads::IsEventPassRcvable(const std::string& passKey, EventRewardType type) const {
    return Logic::EventPass::IsRcvable(passKey, type);
}

bool NoticeRecordReads::HasEnoughRushCard() const {
    UserData::UserDataCore* core = User::data();
    // Holding more than the maximum still counts as enough; without user data the answer is false.
    return core && core->asset()->Get(AssetKind::RushCard) >= Tables::Define::GetWhole("RUSH_CARD_MAX");
}
