#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "world/UnitModel.h"

// A package's share of the load, its place in the load (and box) and the seconds of its flight.
class PackageModel : public UnitModel {
public:
    using UnitModel::UnitModel;

    const Tessary::BigNum& value() const { return value_; }
    int packageIndex() const { return packageIndex_; }
    float duration() const { return duration_; }

    void SetValue(const Tessary::BigNum& val, int index, float dur) {
        value_ = val;
        packageIndex_ = index;
        duration_ = dur;
    }
    void Deactivate() override { SetValue(0, 0, 0.0f); }

private:
    Tessary::BigNum value_;
    int packageIndex_ = 0;
    float duration_ = 0.0f;
};
