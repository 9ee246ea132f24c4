/*
 * Pays quest rewards, chooses how a grant is shown, and settles which pet stands behind a pass
 * reward. ReceiveQuestReward works in a fixed order: validate, compute the amount, pay through a
 * RewardBox, show it, mark the quest received, save, then notify and log. ShowRewardBox only
 * displays a box and passes the completion callback on, and pays nothing itself. Popups, the
 * fly-in and the quest log are reached through interfaces, and the latter two may be absent.
 */
#include "rules/Logic_Reward.h"

#include <cmath>
#include <stdexcept>

#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/PopupRequest.h"
#include "rules/CondiManager.h"
#include "rules/IQuestCompleteLog.h"
#include "rules/IRewardFlyIn.h"
#include "rules/Logic_Pet.h"
#include "rules/RewardBox.h"
#include "rules/RewardNeighbours.h"
#include "tables/Pet.h"
#include "tables/TablePetData.h"
#include "tables/TableQuestData.h"
#include "tables/TableRewardData.h"
#include "tables/World.h"
#include "tables/generated/TablesQuest.h"
#include "tables/generated/TablesReward.h"
#include "rules/UIPopOpenRewardBoxParam.h"
#include "rules/UIPopRewardPageParam.h"
#include "userdata/Pass.h"
#include "userdata/PlayInfo.h"
#include "userdata/Quests.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

using Tessary::BigNum;

namespace {

UserData::UserDataCore& RewardCore() {
    UserData::UserDataCore* core = User::data();
    if (!core) throw std::logic_error("the reward rules need the player's records, and none are open");
    return *core;
}

// Reports one clear of a quest or world to the conditions, and does nothing when no condition
// manager exists.
void Raise(CondiCategory category, const std::string& target) {
    if (CondiManager* conditions = CondiManager::In()) {
        conditions->BroadCast(category, target, CondiAction::Clear, CondiCheckType::Add, BigNum(1));
    }
}

}  // namespace

std::string Logic_Reward::GetDynamicPetReward(const std::string& passKey, EventRewardType type) {
    // A reference into the player's pass record, so the Set below writes straight into it.
    UserData::DynamicReward& record = RewardCore().pass()->eventPass.dPet.GetData(type);
    // A stored key wins over a new pick, so a pass step keeps showing the same pet however often
    // it is asked for.
    if (const auto stored = record.Get(passKey)) return *stored;
    const auto petKey = Logic_Pet::PickDynamicPetKey();
    if (!petKey) {
        LogEx::W(Log::GD, "no pet is left for the pass reward " + passKey + "; it gives nothing");
        return {};
    }
    const Tessary::Table::TablePetData* pet = Tables::Pet::Get(*petKey);
    // Nothing is stored for a pet without a reward, so a later call picks again.
    if (!pet || pet->rewardKey().empty()) return {};
    record.Set(passKey, pet->rewardKey());
    return pet->rewardKey();
}

void Logic_Reward::ShowRewardBox(const std::string& rewardGachaKey, const RewardBox& rb, RewardDisplayType type,
                                 const std::string& shopKey, Callback onComplete) {
    // Every known type returns from its case. There is no default, which lets compilers warn about
    // an unhandled enumerator, and the throw at the end catches values outside the enum.
    switch (type) {
        case RewardDisplayType::None:
        case RewardDisplayType::Abosrb:
        case RewardDisplayType::Burst:
            if (onComplete) onComplete();
            return;
        case RewardDisplayType::Page:
            (void)PopupRequest::Open("OpenUIRewardPage", UIPopRewardPageParam::Create(rb, std::move(onComplete)));
            return;
        case RewardDisplayType::Box:
            (void)PopupRequest::Open("OpenUIRewardBox",
                                     UIPopOpenRewardBoxParam::Create(rewardGachaKey, rb, shopKey, std::move(onComplete)),
                                     PopupRequest::Bus::Both);
            return;
    }
    throw std::out_of_range("type: " + std::to_string(static_cast<int>(type)));
}

void Logic_Reward::OpenRewardBox(Contents, RewardBox&, BoxOpenKind boxOpenKind, Callback) {
    switch (boxOpenKind) {
        case BoxOpenKind::CardPack:
        case BoxOpenKind::Various:
            return;
    }
    throw std::out_of_range("boxOpenKind: " + std::to_string(static_cast<int>(boxOpenKind)));
}

void Logic_Reward::ReceiveQuestReward(const std::string& questKey, bool isAdImpression,
                                      const platform::Vector3& rewardDisplayStartPos, float adBonusRatio) {
    const Tessary::Table::TableQuestData* quest = Tables::Quest::Get(questKey);
    // With the quest or its reward row missing, the method leaves before anything is paid or
    // marked.
    if (!quest) return;
    const RewardInfo& rInfo = quest->rInfo;
    const Tessary::Table::TableRewardData* reward = Tables::Reward::Get(rInfo.key);
    if (!reward) return;
    const RewardType rewardType = reward->rewardType();
    // Refused before anything is paid, so that a quest is never paid without being marked received.
    switch (rewardType) {
        // A new reward type needs a case here to be payable, and one in the display switch below
        // to be seen.
        case RewardType::Manager:
        case RewardType::Gacha:
        case RewardType::Bigset:
        case RewardType::Asset:
        case RewardType::ETC:
            break;
        default:
            throw std::out_of_range("rewardType: " + Tessary::EnumToString(rewardType) + " of quest " + questKey);
    }

    // Each step works on the result of the one before. The advert ratio comes last and so
    // multiplies the bonuses too: 120 after bonuses with a ratio of 2 pays 240.
    BigNum amount = RewardInfo::CalcProfitRatioAmount(rInfo);
    amount = RewardInfo::CalcMarbieBonus(rInfo.key, amount);
    amount = RewardInfo::CalcResearchBonus(rInfo.key, amount);
    amount = amount * BigNum(adBonusRatio);

    RewardBox box;
    box.Add(rInfo.key, amount);
    // Paid before anything is shown, so closing the popup early cannot lose the reward.
    box.ToUserData(Contents::Quest);

    // Managers and gacha rewards open the box popup, currencies fly in from the given position,
    // and ETC is paid without a display. The popup gets no completion callback, since nothing here
    // waits for it to close.
    switch (rewardType) {
        case RewardType::Manager:
        case RewardType::Gacha:
            (void)PopupRequest::Open("OpenUIRewardBox",
                                     UIPopOpenRewardBoxParam::Create(rInfo.key, box, std::string(), nullptr),
                                     PopupRequest::Bus::Both);
            break;
        case RewardType::Bigset:
        case RewardType::Asset:
            if (IRewardFlyIn* flyIn = RewardNeighbours::flyIn()) flyIn->Play(rewardDisplayStartPos, rInfo.key, amount);
            break;
        default:
            break;
    }

    Raise(CondiCategory::Quest, questKey);

    UserData::UserDataCore& core = RewardCore();
    core.playInfo()->lastQuest = questKey;
    // Marked before the event goes out, so that listeners find the quest already received.
    core.quests()->ReceiveQuest(questKey);
    Tessary::EventStateManager::Send("ReceiveQuestReward", questKey);
    // The reward was saved while the quest was still open: saved again now, a quit here cannot pay it twice.
    User::Save();

    // Asked only after the quest is marked, so the quest that completes a world counts towards it.
    if (Tables::World::IsWorldClear(quest->worldKey())) Raise(CondiCategory::World, quest->worldKey());

    if (IQuestCompleteLog* log = RewardNeighbours::questLog()) {
        log->SetDirtyProperty();
        log->SendQuestComplete(questKey, rewardType, reward->targetKey(), isAdImpression,
                               std::fabs(adBonusRatio - 1.0f) >= 0.00001f);
    }
    Tessary::UIStateManager::Send("PachinkoRefresh");
}
