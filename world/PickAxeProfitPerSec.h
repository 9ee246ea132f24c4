#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "flow/IIncomeEstimate.h"

// The pachinko factory's asset output per second; 0 in a world without one. Recomputed on the first read after
// SetDirty.
class PickAxeProfitPerSec : public IIncomeEstimate {
public:
    Tessary::BigNum value() override;
    void value(const Tessary::BigNum& v) { _value = v; }
    void SetDirty() override { isDirty = true; }
    bool IsDirty() const override { return isDirty; }
    void Refresh();
    Tessary::BigNum GetPerPickAxeProduce() const;
    // 1 while the pachinko factory runs by itself, else 0.
    float GetPachinkoFacAutoEfficiency() const;

private:
    Tessary::BigNum _value;
    bool isDirty = true;
};
