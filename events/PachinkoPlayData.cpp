/*
 * Tallies what one pachinko game wins and spends, then sends the totals to analytics at the close.
 * OnStartPachinko empties the tallies, AddReward sorts each win by the reward table's type, and
 * OnClosePachinko reports one line per kind.
 */
#include "events/PachinkoPlayData.h"

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Util/EnumTraits.h"
#include "flow/FlowNeighbours.h"
#include "kinds/Contents.h"
#include "services/LogManager.h"
#include "tables/Reward.h"
#include "tables/RewardType.h"
#include "tables/TableRewardData.h"
#include "kinds/AssetKind.h"
#include "kinds/BigsetKind.h"

// Null when nothing is registered or when the registered object is of another class.
PachinkoPlayData* PachinkoPlayData::Current() {
    return dynamic_cast<PachinkoPlayData*>(FlowNeighbours::pachinkoPlayData());
}

void PachinkoPlayData::Clear() {
    useBallCount = 0;
    rAsset.clear();
    rBigset.clear();
    asset.Clear();
    bigset.Clear();
}

void PachinkoPlayData::Init() {
    isPlaying_ = false;
    Clear();
}

void PachinkoPlayData::OnStartPachinko() {
    isPlaying_ = true;
    Clear();
}

void PachinkoPlayData::AddReward(const std::string& rewardKey, const Tessary::BigNum& amount) {
    const Tessary::Table::TableRewardData* row = Tables::Reward::Get(rewardKey);
    if (row == nullptr) return;  // reported by the table
    switch (row->rewardType()) {
        case RewardType::Bigset:
            rBigset.Add();
            bigset.AddVal(row->targetKey(), amount);
            break;
        case RewardType::Asset:
            rAsset.Add();
            // The fraction is cut towards zero, so an amount of 12.9 is added as 12.
            asset.AddVal(row->targetKey(), static_cast<int32_t>(static_cast<float>(amount)));
            break;
        case RewardType::Manager:
        case RewardType::Gacha:
        case RewardType::ETC:
            LogEx::W(Log::to, std::string(UNEXPECTED_REWARD) + rewardKey);
            break;
        // These types are left out of the totals without a warning.
        case RewardType::Pet:
        case RewardType::DinamicPet:
        case RewardType::Dynamic:
            break;
    }
}

void PachinkoPlayData::OnClosePachinko() {
    // Must come before the sends: while isPlaying is true the analytics sender holds back the
    // board's gains and spends. The totals stay readable until the next Init or OnStartPachinko,
    // so a second close would report them again.
    isPlaying_ = false;
    for (const auto& [kind, total] : asset) {
        // A kind whose text is no AssetKind name is skipped.
        if (const auto parsed = Tessary::ParseEnum<AssetKind>(kind)) LogManager::SendAddAsset(*parsed, total, Contents::Pachinko);
    }
    for (const auto& [kind, total] : bigset) {
        if (const auto parsed = Tessary::ParseEnum<BigsetKind>(kind)) {
            LogManager::SendAddBigset(*parsed, total, Contents::Pachinko);
        }
    }
    LogManager::SendSubAsset_PachinkoBall(AssetKind::PachinkoBall, useBallCount, Contents::Pachinko);
}
