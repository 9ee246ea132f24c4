#pragma once

#include "world/FactoryModel.h"

// The model of the produce factory; its main and sub stats are those its row's kind names.
class ProduceFactoryModel : public FactoryModel {
public:
    using FactoryModel::FactoryModel;
    Tessary::BigNum GetMainStat() const override;
    float GetSubStat() const override;
};
