/*
 * Builds the advert's reward from the first reward column, after the base class has initialized
 * the row.
 */
#include "tables/TableADSData.h"

namespace Tessary::Table {

void TableADSData::Initialize() {
    BaseTableADSData::Initialize();
    AddInfo(rewardKey1(), BigNum(static_cast<double>(rewardValue1())));
}

void TableADSData::AddInfo(const std::string& reawrdKey, const BigNum& amount) {
    if (reawrdKey.empty()) return;
    rInfo.Add(RewardInfo::New(reawrdKey, amount));
}

}  // namespace Tessary::Table
