#pragma once

#include <string>

#include "kinds/RewardInfo.h"
#include "tables/generated/BaseTableADSData.h"

namespace Tessary::Table {

// A drone advert: its world, its weight in the drone draw and the reward granted after the advert. Only the first
// reward column is granted; the reward is built once, when the table loads.
class TableADSData : public BaseTableADSData {
public:
    void Initialize() override;

    // Adds the amount under the key, unless the key is empty.
    void AddInfo(const std::string& reawrdKey, const BigNum& amount);

    RewardInfo rInfo;
};

}  // namespace Tessary::Table
