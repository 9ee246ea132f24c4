#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Type.h"
#include "rules/RewardInfo.h"
#include "tables/EventRewardType.h"
#include "userdata/PassState.h"
#include "kinds/WorldType.h"

namespace Logic {

// Everything the event screens ask about the event pass: which rewards can be received, receiving them, the
// premium pass, the on-device rank and its reward, and the receive step at the end of an event. It keeps no
// state; it reads the pass rows and the ranking, and the player's pass record and perks.
struct EventPass {
    using Callback = std::function<void()>;

    // The pass clock's state; Locked while no records are open.
    static PassState GetState();
    static bool HasPass();
    // Not owned, and the event Rewardable or Opened.
    static bool IsPassBuyable();
    // The level of the row is reached; the track is not looked at.
    static bool IsComplete(const std::string& passKey, EventRewardType type);
    static bool IsReceived(const std::string& passKey, EventRewardType type);
    static bool IsRcvableWithoutPass(const std::string& passKey, EventRewardType type);
    // Reached, not received, and for the premium track the pass owned.
    static bool IsRcvable(const std::string& passKey, EventRewardType type);
    static bool HasRcvablePassReward(WorldType wType);
    // Row by row in table order: its receivable normal reward, then its receivable premium one.
    static std::vector<RewardInfo> GetRcvableRewards(WorldType wType);
    // Grants every receivable pass reward (each marked received as it is put in the box) and opens the reward
    // page, also when the box is empty.
    static void ReceiveAllPassRewards(WorldType wType, Callback onComplete);

    // -1 while the pass experience is below 1.
    static int GetMyRank(WorldType wType);
    // "-" when unranked.
    static std::string GetMyRankString(WorldType wType);
    static bool HasRcvableRankReward(WorldType wType);
    // Grants both rewards of the player's bracket, then announces the rank ("OpenUIPopEventRankResult" with the
    // rank and the action that opens the reward page).
    static void ReceiveRankRewards(WorldType wType, Callback onComplete);
    static bool HasRcvableEventEndReward(WorldType wType);
    // The receive buttons of the event info popup; they act only while the event is Rewardable.
    static void OnBtnReceiveEvendEndReward(WorldType wType);

    // The event info popup's state class, which the end-of-event receive closes; set where that popup is
    // registered, invalid (nothing to close) until then.
    static platform::Type& InfoPopupType();
};

}  // namespace Logic
