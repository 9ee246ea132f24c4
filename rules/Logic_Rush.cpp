/*
 * Runs the gold rush's entry cards, junk strength and manager slots. Cards are an asset that
 * refills on a clock kept in the rush records, and spending one may restart that clock. Slots are
 * bought with gems or come with a package, and the number owned limits how many managers
 * AutoEquipManagers places. Slot prices are cached on first use and stay until ResetSlotCosts is
 * called. Tuning values come from the Define table, and changes are announced by message so that
 * screens and receivers can follow.
 */
#include "rules/Logic_Rush.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "core/time/TimeMan.h"
#include "flow/ToastNotice.h"
#include "kinds/Contents.h"
#include "rules/Logic_SortigManager.h"
#include "tables/Define.h"
#include "tables/GoldRush.h"
#include "userdata/Asset.h"
#include "kinds/AssetKind.h"
#include "userdata/MidnightRec.h"
#include "userdata/PlayInfo.h"
#include "userdata/RewardEtc.h"
#include "userdata/RushInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "kinds/STAT.h"
#include "rules/StatResearch.h"

using Tessary::BigNum;

namespace {

using Rush = Logic_Rush::GoldRush;

UserData::UserDataCore& RushCore() {
    UserData::UserDataCore* core = User::data();
    if (!core) throw std::logic_error("the gold-rush rules need the player's records, and none are open");
    return *core;
}

UserData::Data& GoldRushData() { return RushCore().rushInfo()->GetData(RushType::GoldRush); }

// Built once from the tuning values current at the first price asked for.
struct SlotCosts {
    // While false, the prices below are not valid and the next GetSlotGemCost call fills them in.
    bool built = false;
    std::array<int, Rush::maxSlotCount> costs{};
};

SlotCosts& Costs() {
    static SlotCosts costs;
    return costs;
}

int OwnedSlotCount() { return GoldRushData().slots.Count(); }

}  // namespace

bool Logic_Rush::GoldRush::HasEnoughRushCard() {
    // A stock above the maximum counts as full too.
    return RushCore().asset()->Get(AssetKind::RushCard) >= Tables::Define::GetWhole("RUSH_CARD_MAX");
}

double Logic_Rush::GoldRush::GetLeftSecForMax() {
    const int64_t left = RushCore().rushInfo()->GetLeftCoolTime(RushType::GoldRush);
    const int64_t max = Tables::Define::GetWhole("RUSH_CARD_MAX");
    const int64_t cards = RushCore().asset()->Get(AssetKind::RushCard);
    const int64_t interval = Tables::Define::GetWhole("RUSH_CARD_INTERVAL");
    // The running period already yields one card, hence the minus one. With a maximum of 10, 7
    // cards, an interval of 600 and 200 seconds left, the result is 200 + 2 x 600 = 1400. The
    // formula holds for a stock below the maximum.
    return static_cast<double>(left + (max - cards - 1) * interval);
}

void Logic_Rush::GoldRush::SubGoldRushCard() {
    UserData::UserDataCore& core = RushCore();
    if (core.asset()->Get(AssetKind::RushCard) < 1) {
        LogEx::E(Log::to, "a gold rush was started without a rush card; nothing is spent");
        return;
    }
    // The refill clock starts when the stock leaves full; below full the running period keeps its phase.
    if (HasEnoughRushCard()) core.rushInfo()->SetChargeTime(RushType::GoldRush);
    // Has to follow the test for a full stock. Spending first would turn 10 of 10 into 9 and the
    // clock would not restart.
    User::SubAsset(AssetKind::RushCard, 1, Contents::GoldRush);
    Tessary::UIStateManager::Send("RefreshAsset");
    // Only a rush that was paid for with a card counts as a daily try.
    core.playInfo()->midnightRec.Record(MidnightRec::GOLD_RUSH_DAILY_TRY_COUNT);
}

// The index counts from zero and must not be negative. Indexes inside the table read their row,
// and later ones grow from the last row.
BigNum Logic_Rush::GoldRush::GetJunkHP(int idx) {
    const float research = StatResearch::In()->GetStat(STAT::R_ReduceJunkHp);
    const std::vector<BigNum>& hps = Tables::GoldRush::GetJunkHps();
    if (hps.empty()) throw std::out_of_range("the GoldRush table has no rows");
    const int n = static_cast<int>(hps.size());
    BigNum base;
    if (idx < n) {
        base = hps[idx];
    } else {
        const float inc = Tables::Define::GetNumber("RUSH_GOLD_JUNKHPINC");
        // The first index past the table already gets one increase. With 100 rows, a last value of
        // 1000 and a factor of 1.1, index 100 gives 1100 and index 101 gives 1210.
        base = hps[n - 1] * BigNum(inc) * BigNum::Pow(inc, static_cast<double>(idx - n));
    }
    // The research factor can push a small value below one, so the result is held at 1 or more.
    return BigNum::Max(BigNum(1), base * BigNum(research));
}

void Logic_Rush::GoldRush::AddPackageSlot() {
    auto rushInfo = RushCore().rushInfo();
    for (const int idx : GetPacakageSlotIdxs()) {
        // Slots already owned are skipped, so a repeated call adds nothing.
        if (!rushInfo->HasSlot(RushType::GoldRush, idx)) rushInfo->AddSlot(RushType::GoldRush, idx);
    }
    Tessary::UIStateManager::Send("OnRefreshRushManagerSlot");
}

int Logic_Rush::GoldRush::GetSlotGemCost(int slotIdx) {
    if (slotIdx < 0 || slotIdx >= maxSlotCount) throw std::out_of_range("slotIdx: " + std::to_string(slotIdx));
    SlotCosts& costs = Costs();
    if (!costs.built) {
        costs.costs = {0, 0, 0};
        for (int i = 3; i < maxSlotCount; ++i) {
            // The first three slots cost nothing, and the table keys count from 1 after them: slot
            // 3 reads RUSH_MANAGERSLOT_1.
            costs.costs[i] = Tables::Define::GetWhole("RUSH_MANAGERSLOT_" + std::to_string(i - 2));
        }
        // Set last, so a lookup that throws leaves the cache unbuilt and the next call tries
        // again.
        costs.built = true;
    }
    return costs.costs[slotIdx];
}

// Needed after the tuning values change; the new prices are read at the next request.
void Logic_Rush::GoldRush::ResetSlotCosts() { Costs().built = false; }

int Logic_Rush::GoldRush::GetCurPurchaseSlotIdx() {
    // Slots count from zero, so the number owned is the next index. Package slots not yet owned
    // are added to keep them out of the sale: with 3 owned and a package of 2 the index is 5, and
    // it is still 5 once the package is added.
    return OwnedSlotCount() + (RushCore().rewardEtc()->HasRushManagerSlot() ? 0 : packageSlotCount);
}

void Logic_Rush::GoldRush::OnPurchaseSlot(int slotIdx) {
    if (slotIdx < 0 || slotIdx >= maxSlotCount) {
        LogEx::E(Log::to, "rush-manager slot {0} is not for sale", slotIdx);
        return;
    }
    UserData::UserDataCore& core = RushCore();
    // The marker and the popup can each confirm the same slot; the second confirmation must not charge again.
    if (core.rushInfo()->HasSlot(RushType::GoldRush, slotIdx)) {
        LogEx::W(Log::to, "rush-manager slot {0} is owned already; nothing is charged", slotIdx);
        return;
    }
    const int price = GetSlotGemCost(slotIdx);
    // Checked before the charge, so a purchase that cannot be paid changes nothing.
    if (core.asset()->Get(AssetKind::Gem) < price) {
        ToastNotice::Send(StringEx::ToLang("Lo_Toast_GemLack"));
        return;
    }
    User::SubAsset(AssetKind::Gem, price, Contents::GoldRush);
    Tessary::UIStateManager::Send("RefreshAsset");
    core.rushInfo()->AddSlot(RushType::GoldRush, slotIdx);
    Tessary::EventStateManager::Send("OnRefreshRushManagerSlot");
}

void Logic_Rush::GoldRush::AutoEquipManagers() {
    // Has to come first: the candidates are listed only after the slots are emptied.
    _RemoveRushManagers();
    _EquipAllManagers();
}

void Logic_Rush::GoldRush::_RemoveRushManagers() {
    auto rushInfo = RushCore().rushInfo();
    // Goes over every possible slot, owned or not, and passes over those without a manager.
    for (int idx = 0; idx < maxSlotCount; ++idx) {
        const std::optional<std::string> manager = rushInfo->GetManager(RushType::GoldRush, idx);
        if (!manager || manager->empty()) continue;
        const std::string key = *manager;
        rushInfo->RemoveManager(RushType::GoldRush, idx);
        // The event carries the key because the record no longer holds it.
        Tessary::EventStateManager::Send("RemoveRushManager", idx, key);
    }
}

void Logic_Rush::GoldRush::_EquipAllManagers() {
    // A copy: the receivers may sort managers again while the keys go out.
    const std::vector<std::string> candidates = Logic_SortigManager::GetGoldRushPlacableMans();
    if (candidates.empty()) {
        ToastNotice::Send(StringEx::ToLang("Lo_Toast_NoManager"));
        return;
    }
    const int slots = OwnedSlotCount();
    // Counts managers, not slot positions, since the event names no slot. With 5 slots and 3
    // candidates, three events go out.
    for (int i = 0; i < slots && i < static_cast<int>(candidates.size()); ++i) {
        Tessary::EventStateManager::Send("PlacementRushManager", candidates[i]);
    }
}
