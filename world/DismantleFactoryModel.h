#pragma once

#include "world/FactoryModel.h"

// The model of the dismantle factory: its main stat is the managers' attack base, its sub stat the produce
// factory's production term.
class DismantleFactoryModel : public FactoryModel {
public:
    using FactoryModel::FactoryModel;
    Tessary::BigNum GetMainStat() const override { return GetStatBig(STAT::F_DismantleATK); }
    float GetSubStat() const override { return GetStatFloat(STAT::F_ProduceDelay); }
    Tessary::BigNum GetTouchPower() const { return GetStatBig(STAT::F_TouchATK); }
};
