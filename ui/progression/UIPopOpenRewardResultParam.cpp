/*
 * Builds, resets and gives up the parameter of the reward result popup. Create takes its own
 * copies of the box, lists and keys, passing the rewards through the exchange of duplicate pets on
 * the way. Initialize sets where the popup is found and empties the fields, so nothing from an
 * earlier use remains.
 */
#include "ui/progression/UIPopOpenRewardResultParam.h"

#include <algorithm>

#include "tables/Define.h"
#include "ui/lobby/UIManager.h"
#include "ui/progression/RewardCardLook.h"

UIPopOpenRewardResultParam* UIPopOpenRewardResultParam::Create(const RewardBox& rb,
                                                               const std::vector<RewardInfo>& rewards,
                                                               const std::deque<std::string>& storyKeys,
                                                               const std::string& rewardKey,
                                                               const std::string& shopKey) {
    UIPopOpenRewardResultParam* param = UIBasePopupParamT::Create();
    param->rb.Copy(rb);
    param->rewards = RemoveExchangePetRewards(rb, rewards);
    param->storyKeys = storyKeys;
    param->rewardKey = rewardKey;
    param->shopKey = shopKey;
    return param;
}

std::vector<RewardInfo> UIPopOpenRewardResultParam::RemoveExchangePetRewards(const RewardBox& box,
                                                                           const std::vector<RewardInfo>& rewards) {
    // Changes go to this copy while the loop walks the untouched input, so erasing cannot disturb
    // the iteration.
    std::vector<RewardInfo> out = rewards;
    const Tessary::BigNum exchange = Tables::Define::GetBig("PETCOIN_DUPLICATION_EXCHANGE");
    for (const RewardInfo& reward : rewards) {
        if (RewardCardLook::TypeOf(reward.key) != RewardType::Pet) continue;
        const std::string pet = RewardCardLook::TargetOf(reward.key);
        if (std::find(box.newCards.begin(), box.newCards.end(), pet) != box.newCards.end()) continue;
        // Looked up by key and amount, because positions in the copy shift after each removal. Of
        // two equal entries, each pass removes one.
        const auto same = std::find_if(out.begin(), out.end(), [&](const RewardInfo& r) {
            return r.key == reward.key && r.amount == reward.amount;
        });
        if (same != out.end()) out.erase(same);
        const auto coin = std::find_if(out.begin(), out.end(), [](const RewardInfo& r) { return r.key == PET_COIN_REWARD; });
        // Taking the exchange as 10, two owned pets turn an existing 5 coins into 15 and then 25.
        // With no coin entry, the first pet appends one of 10 and the second raises it to 20.
        if (coin == out.end()) {
            out.push_back(RewardInfo::New(PET_COIN_REWARD, exchange));
        } else {
            coin->amount += exchange;
        }
    }
    return out;
}

void UIPopOpenRewardResultParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    rb = RewardBox();
    rewards.clear();
    storyKeys.clear();
    rewardKey.clear();
    shopKey.clear();
}

void UIPopOpenRewardResultParam::OnExit() {
    UIBasePopupParamT::OnExit();
    // Kept last, because the base exit still works on this object.
    Dispose(this);
}
