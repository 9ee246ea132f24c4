/*
 * Builds a manager box's three grade entries once at load, and draws its side rewards anew on each
 * request.
 */
#include "tables/TableGachaData.h"

#include "core/Rands.h"

namespace Tessary::Table {

void TableGachaData::Initialize() {
    BaseTableGachaData::Initialize();
    MakeGachaInfos();
}

void TableGachaData::MakeGachaInfos() {
    // The first argument is the grade, one above the array index: index 0 holds grade 1.
    gachaInfos[0] = ManagerGachaInfo::New(1, rarePerValue(), rareCountMin(), rareCountMax(), rareMin(), rareMax());
    gachaInfos[1] = ManagerGachaInfo::New(2, epicPerValue(), epicCountMin(), epicCountMax(), epicMin(), epicMax());
    gachaInfos[2] =
        ManagerGachaInfo::New(3, legendPerValue(), legendCountMin(), legendCountMax(), legendMin(), legendMax());
}

const std::vector<RewardInfo>& TableGachaData::GetSubRewards() {
    // The list is a member, so a reference from an earlier call shows the new draw from here on.
    subRewards.clear();
    // An empty key leaves its slot out. A row with only the second key gives a list of one, so a
    // position does not tell the slot.
    if (!rewardKey_1().empty())
        subRewards.push_back(
            RewardInfo::New(rewardKey_1(), BigNum(static_cast<double>(Rands::Range(rewardMin1(), rewardMax1())))));
    if (!rewardKey_2().empty())
        subRewards.push_back(
            RewardInfo::New(rewardKey_2(), BigNum(static_cast<double>(Rands::Range(rewardMin2(), rewardMax2())))));
    return subRewards;
}

}  // namespace Tessary::Table
