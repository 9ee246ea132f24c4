#pragma once

#include <array>
#include <vector>

#include "kinds/RewardInfo.h"
#include "tables/ManagerGachaInfo.h"
#include "tables/generated/BaseTableGachaData.h"

namespace Tessary::Table {

// A manager box: per grade the chance and the ranges, built once when the table loads (rare, epic, legend), and
// up to two side rewards drawn afresh on every opening.
class TableGachaData : public BaseTableGachaData {
public:
    void Initialize() override;

    // The side rewards drawn now; the same list on every call, so the next call overwrites it.
    const std::vector<RewardInfo>& GetSubRewards();

    std::array<ManagerGachaInfo, 3> gachaInfos{};

private:
    void MakeGachaInfos();

    std::vector<RewardInfo> subRewards;
};

}  // namespace Tessary::Table
