/*
 * Collects rewards, resolves them through the reward table and pays the whole box into the
 * player's records. The box keeps totals by target, which ToUserData pays out, beside lists of
 * rewards, which the display and IsEmpty read, so an added kind needs both. A gacha is opened
 * while it is added, and what it yields comes back through Add. Paying does not empty the box, so
 * ToUserData should run once per box.
 */
#include "rules/RewardBox.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Log/LogEx.h"
#include "rules/IQuestBallBonus.h"
#include "rules/Logic_Gacha.h"
#include "rules/RewardNeighbours.h"
#include "tables/Define.h"
#include "tables/Managers.h"
#include "tables/TableGachaData.h"
#include "tables/TableManagersData.h"
#include "tables/TableRewardData.h"
#include "tables/generated/TablesGacha.h"
#include "tables/generated/TablesReward.h"
#include "userdata/ManagerInfo.h"
#include "userdata/PetInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

using Tessary::BigNum;

namespace {

// Counts add without wrapping round.
int SaturatingAdd(int a, int b) {
    // Summed in 64 bits and then clamped: 2147483000 plus 1000 gives 2147483647, not a negative
    // number.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Holds(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

}  // namespace

void RewardBox::Insert(std::vector<RewardInfo>& list, const RewardInfo& adder) {
    // Equal keys merge into the first entry, which keeps its place: A 2, B 1, A 3 becomes A 5, B
    // 1.
    for (RewardInfo& entry : list) {
        if (entry.key == adder.key) {
            entry.amount += adder.amount;
            return;
        }
    }
    list.push_back(adder);
}

RewardBox& RewardBox::Add(const std::vector<RewardInfo>& infos) {
    for (const RewardInfo& info : infos) Add(info.key, info.amount);
    return *this;
}

RewardBox& RewardBox::Add(const std::string& rewardKey, const BigNum& amount) {
    // An empty or unknown key is logged and skipped, so the remaining rewards of a list are still
    // boxed.
    if (rewardKey.empty()) {
        LogEx::W(Log::GD, "a reward without a key is skipped");
        return *this;
    }
    const Tessary::Table::TableRewardData* row = Tables::Reward::Get(rewardKey);
    if (!row) {
        LogEx::W(Log::GD, "the reward \"" + rewardKey + "\" has no row; it is skipped");
        return *this;
    }
    // Thrown before this reward touches the box, but rewards added earlier stay in it.
    if (static_cast<int>(row->rewardType()) > static_cast<int>(RewardType::Pet)) {
        throw std::out_of_range("rewardType: " + Tessary::EnumToString(row->rewardType()) +
                                " must be resolved before it is boxed (" + rewardKey + ")");
    }
    const std::string& target = row->targetKey();
    const RewardInfo info(rewardKey, amount);
    // The whole-number form, used for cards, gacha draws, assets, ETC and pets. Bigsets add the
    // amount itself and keep its full size.
    const int count = RewardInfo::ToCount(amount);
    switch (row->rewardType()) {
        case RewardType::Manager:
            CheckNewManager(target);
            InsertManager(info);
            managers[target] = SaturatingAdd(managers[target], count);
            break;
        case RewardType::Gacha:
            Unpack(target, count);
            break;
        case RewardType::Bigset:
            InsertBigsets(info);
            bigset[target] += amount;
            break;
        case RewardType::Asset:
            InsertAssets(info);
            asset[target] = SaturatingAdd(asset[target], count);
            break;
        case RewardType::ETC:
            InsertETC(info);
            etcs[target] = SaturatingAdd(etcs[target], count);
            break;
        case RewardType::Pet:
            CheckNewPet(target);
            InsertPet(info);
            pets[target] = SaturatingAdd(pets[target], count);
            break;
        default:
            break;
    }
    InsertAdditionalReward(rewardKey);
    return *this;
}

void RewardBox::CheckNewManager(const std::string& manKey) {
    UserData::UserDataCore* core = User::data();
    // Asked while boxing, because once the box is paid the card is owned and would no longer look
    // new. Closed records count as not owned, and Holds keeps a card drawn twice from being listed
    // twice.
    const bool owned = core && core->manInfo()->HasCard(manKey);
    if (!owned && !Holds(newCards, manKey)) newCards.push_back(manKey);
}

void RewardBox::CheckNewPet(const std::string& petKey) {
    UserData::UserDataCore* core = User::data();
    const bool owned = core && core->petInfo()->HasPet(petKey);
    if (!owned && !Holds(newCards, petKey)) newCards.push_back(petKey);
}

void RewardBox::Unpack(const std::string& gachaKey, int amount) {
    if (amount < 1) return;
    Tessary::Table::TableGachaData* gacha = Tables::Gacha::Get(gachaKey);
    if (!gacha) return;
    // Each opening draws on its own: an amount of 3 makes three draws and adds the side rewards
    // three times.
    for (int i = 0; i < amount; ++i) {
        // Copied: a side reward that is a gacha itself draws again into the same scratch map and list.
        const UserData::HashDictionary<std::string, int> drawn = Logic_Gacha::PickManagers(gachaKey);
        for (const auto& [manKey, cards] : drawn) {
            const Tessary::Table::TableManagersData* man = Tables::Managers::Get(manKey);
            // Boxed through the manager's own reward row, so the new-card check and the totals
            // work as for a manager given directly.
            if (man) Add(man->rewardKey(), BigNum(cards));
        }
        const std::vector<RewardInfo> subs = gacha->GetSubRewards();
        for (const RewardInfo& sub : subs) Add(sub.key, RewardInfo::CalcProfitRatioAmount(sub));
    }
}

void RewardBox::InsertAdditionalReward(const std::string& rewardKey) {
    // Add calls this for each reward it boxes, including the balls added below. Their key differs
    // from this one, so the nested call ends here.
    if (rewardKey != "Reward_ETC_EventQuestBallBonus") return;
    IQuestBallBonus* quests = RewardNeighbours::questBallBonus();
    // Without the neighbour the bonus is 0 and no balls are added. A count of 6 adds 6 balls as an
    // ordinary asset reward.
    const int count = quests ? quests->GetEventPassQuestMissingMarbieBonusCount() : 0;
    if (count >= 1) Add("Reward_Asset_PachinkoBall", BigNum(count));
}

void RewardBox::ToUserData(Contents contents) {
    for (const auto& [key, count] : managers) User::AddManager(key, count, contents);
    if (pets.Count() > 0) {
        const int exchange = Tables::Define::GetWhole("PETCOIN_DUPLICATION_EXCHANGE");
        for (const auto& [key, count] : pets) {
            (void)count;  // a pet is owned once: a second one turns into pet coins
            // Asked just before each pet is paid, so it sees what the player owns at that moment.
            if (User::data() && User::data()->petInfo()->HasPet(key)) {
                User::AddAsset(AssetKind::PetCoin, exchange, contents);
            } else {
                User::AddPet(key, contents);
            }
        }
    }
    for (const auto& [kind, amount] : asset) User::AddAsset(kind, amount, contents);
    for (const auto& [kind, amount] : bigset) User::AddBigset(kind, amount, contents);
    for (const auto& [key, amount] : etcs) User::AddEtc(key, BigNum(amount), contents);
    // The messages follow after all amounts are booked, so a handler reads the final holdings.
    // Each is sent only when the box held something of its kind.
    if (asset.Count() > 0) Tessary::EventStateManager::Send("RefreshAsset");
    if (bigset.Count() > 0) Tessary::EventStateManager::Send("RefreshBigset");
    if (managers.Count() > 0) Tessary::EventStateManager::Send("RefreshManager");
    // Comes last, so one save covers the whole box.
    User::Save();
}

std::vector<RewardInfo> RewardBox::GetDisplayRewards() const {
    std::vector<RewardInfo> out;
    // Fixes the order on display: managers, pets, ETC, assets, bigsets, each list in its own
    // order. The result is a copy, so changing it leaves the box alone.
    for (const auto* list : {&rManagers, &rPets, &rEtcs, &rAssets, &rBigsets}) {
        out.insert(out.end(), list->begin(), list->end());
    }
    return out;
}

// Goes by the display lists, not the totals. A gacha that yielded nothing leaves the box empty.
bool RewardBox::IsEmpty() const {
    return rManagers.empty() && rAssets.empty() && rBigsets.empty() && rEtcs.empty() && rPets.empty();
}
