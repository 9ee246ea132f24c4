#pragma once

#include "tables/FacEvLvUpType.h"
#include "tables/generated/BaseTableFactoryEvolutionData.h"

namespace Tessary::Table {

// One evolution step: the factory level at which a factory of either pattern leaves evLv, and the factor it gains.
class TableFactoryEvolutionData : public BaseTableFactoryEvolutionData {
public:
    using BaseTableFactoryEvolutionData::BaseTableFactoryEvolutionData;

    // Throw std::out_of_range for a pattern other than typeA and typeB.
    int GetReqLv(FacEvLvUpType type) const;
    float GetEvRate(FacEvLvUpType type) const;
};

}  // namespace Tessary::Table
