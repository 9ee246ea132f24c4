#pragma once

#include "world/FactoryModel.h"

// The model of the manufacture factory; its main and sub stats are those its row's kind names.
class ManufactureFactoryModel : public FactoryModel {
public:
    using FactoryModel::FactoryModel;
    Tessary::BigNum GetMainStat() const override;
    float GetSubStat() const override;
};
