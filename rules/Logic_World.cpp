/*
 * Moves the player between worlds and pays a world's entry reward once. Both moves look their
 * target up in the world table and end in User::NewWorld; without a target they log and change
 * nothing. ReceiveWorldEnterReward asks IsRcvableWorldEnterReward first, and the mark it then sets
 * makes that question answer no the next time.
 */
#include "rules/Logic_World.h"

#include <vector>

#include "Tessary/Log/LogEx.h"
#include "rules/IRewardGrant.h"
#include "rules/ProgressionNeighbours.h"
#include "tables/Define.h"
#include "tables/TableWorldData.h"
#include "tables/World.h"
#include "userdata/User.h"
#include "userdata/UserConfig.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

namespace {

UserData::UserDataCore& Core() {
    UserData::UserDataCore* core = User::data();
    if (!core) throw std::logic_error("the player's state is not open");
    return *core;
}

}  // namespace

void Logic_World::ClearWorld(WorldType worldType) {
    const auto world = Core().world();
    const auto current = world->GetWorldKey(worldType);
    const std::string w = current.value_or(std::string());
    const std::string next = Tables::World::GetNextWorld(world->GetChapterKey(worldType), w);
    if (next.empty()) {
        LogEx::E(Log::to, "no world follows {0}; the player stays there", w);
        return;
    }
    User::NewWorld(next);
}

void Logic_World::MoveWorldToIdx(int worldIdx) {
    const std::string key = Tables::World::GetWolrdToIdx(worldIdx);
    if (key.empty()) {
        LogEx::E(Log::to, "no world at position {0} of the world table; the player stays where he is", worldIdx);
        return;
    }
    User::NewWorld(key);
}

bool Logic_World::IsRcvableWorldEnterReward(const std::string& worldKey) {
    // The first world pays no entry reward, whatever the record says.
    if (worldKey == Tables::World::GetFirstWorld()) return false;
    return !Core().world()->IsRcvedWorldReward(worldKey);
}

bool Logic_World::IsShowReview(const std::string& worldKey) {
    if (Core().userConfig()->hasReview) return false;
    for (const std::string& reviewWorld : Tables::Define::GetReviewWorlds()) {
        // Blank entries in the table are skipped, so a blank worldKey cannot match one of them.
        if (!reviewWorld.empty() && reviewWorld == worldKey) return true;
    }
    return false;
}

bool Logic_World::ReceiveWorldEnterReward(const std::string& worldKey) {
    if (!IsRcvableWorldEnterReward(worldKey)) return false;
    // Fetched before the mark is set, so without a grant the reward stays receivable and a later
    // call can still pay it.
    IRewardGrant* grant = ProgressionNeighbours::rewardGrant();
    if (!grant) {
        LogEx::E(Log::to, "no reward grant is registered; the entry rewards of {0} stay unpaid", worldKey);
        return false;
    }
    std::vector<RewardInfo> rewards;
    // A missing row or blank reward keys leave the list short or empty; the world is still marked
    // and the call returns true.
    if (const auto* row = Tables::World::Get(worldKey)) {
        if (!row->worldEnterRewardInfo_1.key.empty()) rewards.push_back(row->worldEnterRewardInfo_1);
        if (!row->worldEnterRewardInfo_2.key.empty()) rewards.push_back(row->worldEnterRewardInfo_2);
    }
    // The mark goes in first: the grant's save then holds the rewards and the mark together.
    Core().world()->ReceiveWorldReward(worldKey);
    grant->Grant(rewards, Contents::WorldReward);
    return true;
}
