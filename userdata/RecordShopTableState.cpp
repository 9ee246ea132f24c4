/*
 * Answers the shop table rules by reading the asset and pass records of the player state open at
 * the time of the call. Each question names itself to the lookup, so a logged miss shows which one
 * went unanswered. A missing record gives a plain default: zero, false or an empty text.
 */
#include "userdata/RecordShopTableState.h"

#include "Tessary/Log/LogEx.h"
#include "userdata/Asset.h"
#include "userdata/Pass.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

UserData::UserDataCore* RecordShopTableStateCore(const char* question) {
    UserData::UserDataCore* core = User::data();
    if (core == nullptr) LogEx::E(Log::UD, "RecordShopTableState: no player state is open to answer {0}", question);
    return core;
}

// A state that has no pass record also gives null, but only a missing state is logged.
std::shared_ptr<UserData::Pass> PassOf(const char* question) {
    UserData::UserDataCore* core = RecordShopTableStateCore(question);
    return core != nullptr ? core->pass() : nullptr;
}

}  // namespace

int64_t RecordShopTableState::GetAssetCount(const std::string& assetName) const {
    UserData::UserDataCore* core = RecordShopTableStateCore("GetAssetCount");
    const auto asset = core != nullptr ? core->asset() : nullptr;
    return asset ? asset->Get(assetName) : 0;
}

// Both price overloads ignore their arguments and answer with an empty text.
std::string RecordShopTableState::GetLocalizedPrice(const std::string&) const { return {}; }

std::string RecordShopTableState::GetLocalizedPrice(const std::string&, float) const { return {}; }

bool RecordShopTableState::IsLevelPassReceived(const std::string& passKey) const {
    const auto pass = PassOf("IsLevelPassReceived");
    // The pointer is tested first, so without a pass record the reward counts as not received.
    return pass && pass->levelPass.IsRewardRcved(passKey);
}

bool RecordShopTableState::IsGoldRushPassReceived(const std::string& passKey) const {
    const auto pass = PassOf("IsGoldRushPassReceived");
    return pass && pass->rushPass.IsRewardRcved(passKey);
}

std::string RecordShopTableState::GetDynamicPetReward(const std::string& passKey, EventRewardType type) const {
    const auto pass = PassOf("GetDynamicPetReward");
    if (!pass) return {};
    // A pet already rolled for this pass key and reward type returns here, so the warning below is
    // reached only when there is none.
    if (auto rolled = pass->eventPass.dPet.Get(passKey, type)) return *rolled;
    LogEx::W(Log::UD, "No pet rolled yet for {0}, and no reward rules are registered to roll one", passKey);
    return {};
}
