#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "world/UnitModel.h"

// A package's share of the load, its place in the load (and box) and the seconds of its flight.
class PackageModel : public UnitModel {
public:
    using UnitModel::UnitModel;

    Tessary::BigNum value;
    int packageIndex = 0;
    float duration = 0.0f;

    void SetValue(const Tessary::BigNum& val, int index, float dur) {
        value = val;
        packageIndex = index;
        duration = dur;
    }
    void Deactivate() override { SetValue(0, 0, 0.0f); }
};
