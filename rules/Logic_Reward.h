#pragma once

#include <functional>
#include <string>

#include "platform/engine/Vector3.h"
#include "rules/BoxOpenKind.h"
#include "kinds/Contents.h"
#include "tables/EventRewardType.h"
#include "tables/RewardDisplayType.h"

class RewardBox;

// Reward rules beyond the box: which popup shows a grant, paying a quest, and the pet of a pass's pet reward.
struct Logic_Reward {
    using Callback = std::function<void()>;

    // The pet reward of a pass step: the one stored for it, else a pet picked now and stored. The empty key when
    // no pet is left to pick (nothing is stored; granting the empty key is skipped with a warning).
    static std::string GetDynamicPetReward(const std::string& passKey, EventRewardType type);
    // Page and Box open their popup with a copy of the box and hand it onComplete as its close action. The types
    // that show nothing run onComplete at once, so that whoever waits on it goes on.
    static void ShowRewardBox(const std::string& rewardGachaKey, const RewardBox& rb, RewardDisplayType type,
                              const std::string& shopKey, Callback onComplete);
    static void OpenRewardBox(Contents contents, RewardBox& rb, BoxOpenKind boxOpenKind, Callback onComplete);
    // Pays the quest's reward (times adBonusRatio), shows it, marks the quest received and saves.
    static void ReceiveQuestReward(const std::string& questKey, bool isAdImpression,
                                   const platform::Vector3& rewardDisplayStartPos, float adBonusRatio);
};
