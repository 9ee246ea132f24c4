#include "rules/NoticeRecordReads.h"

#include "tables/Define.h"
#include "tables/TableEventPassData.h"
#include "tables/generated/TablesEventPass.h"
#include "userdata/Asset.h"
#include "userdata/Pass.h"
#include "userdata/RewardEtc.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

bool NoticeRecordReads::IsEventPassRcvable(const std::string& passKey, EventRewardType type) const {
    UserData::UserDataCore* core = User::data();
    const auto* row = Tables::EventPass::Get(passKey);
    if (!core || !row) return false;
    const auto& pass = core->pass()->eventPass;
    if (pass.lv < row->level() || pass.IsRewardRcved(passKey, type)) return false;
    return type != EventRewardType::Premium || core->rewardEtc()->HasEventPass();
}

bool NoticeRecordReads::HasEnoughRushCard() const {
    UserData::UserDataCore* core = User::data();
    return core && core->asset()->Get(AssetKind::RushCard) >= Tables::Define::GetWhole("RUSH_CARD_MAX");
}
