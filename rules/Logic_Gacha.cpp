/*
 * Fills one shared map with the cards of a box opening. PickManagers empties the map, then for
 * each grade entry whose chance roll passes it fetches the candidates and rolls how many kinds and
 * cards to give. _PickManagers splits those cards and adds them to the same map without clearing
 * it, so the result must be read or copied before the next PickManagers call.
 */
#include "rules/Logic_Gacha.h"

#include <algorithm>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "core/Rands.h"
#include "tables/Managers.h"
#include "tables/TableGachaData.h"
#include "tables/generated/TablesGacha.h"

UserData::HashDictionary<std::string, int>& Logic_Gacha::Picks() {
    static UserData::HashDictionary<std::string, int> picks;
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol([] { picks.Clear(); }), true);
    (void)enrolled;
    return picks;
}

const UserData::HashDictionary<std::string, int>& Logic_Gacha::PickManagers(const std::string& key) {
    auto& picks = Picks();
    picks.Clear();
    Tessary::Table::TableGachaData* row = Tables::Gacha::Get(key);
    if (!row) return picks;
    const FactoryType ftype = Tessary::EnumTraits<FactoryType>::FromName(row->target()).value_or(FactoryType::None);
    const WorldType wtype = row->worldType();
    for (const ManagerGachaInfo& info : row->gachaInfos) {
        // pickRate works as a percentage: 30 passes on a roll of 1 to 30, 100 on every roll.
        // Grades roll independently, so one box can give several grades or none.
        if (info.pickRate < Rands::Range(1, 100)) continue;
        // Copied: the table's list is refilled by the next lookup.
        std::vector<std::string> candidates = Tables::Managers::GetManagers(info.grade, ftype, wtype);
        const int kinds = Rands::Range(info.kindMin, info.kindMax);
        const int cards = Rands::Range(info.countMin, info.countMax);
        if (candidates.empty()) {
            LogEx::W(Log::GD, "the gacha " + key + " has no manager of grade " + std::to_string(info.grade) +
                                  " to draw; that grade gives nothing");
            continue;
        }
        _PickManagers(candidates, kinds, cards);
    }
    return picks;
}

void Logic_Gacha::_PickManagers(std::vector<std::string>& managers, int kindCount, int pickTotalCount) {
    int k = std::min(kindCount, static_cast<int>(managers.size()));
    // Every kind needs a card, and with two kinds or more the last one drawn needs two.
    k = std::min(k, pickTotalCount >= 2 ? pickTotalCount - 1 : pickTotalCount);
    auto& picks = Picks();
    int remaining = pickTotalCount;
    for (int i = 0; i < k; ++i) {
        const int at = Rands::RangeEx(0, static_cast<int>(managers.size()));
        // A copy, because the erase below moves another key into this slot.
        const std::string key = managers[static_cast<size_t>(at)];
        // Each draw leaves enough for the kinds after it: 10 cards over 3 kinds allow at most 7
        // first; after a 7 the second gets 1 and the last takes the remaining 2.
        const int amount = (i == k - 1) ? remaining : Rands::Range(1, remaining - (k - i));
        managers.erase(managers.begin() + at);
        picks[key] += amount;
        remaining -= amount;
    }
}
