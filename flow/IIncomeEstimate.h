#pragma once

#include "Tessary/BigNum/BigNum.h"

// One cached income estimate of the world on screen: it recomputes on its first read after SetDirty.
class IIncomeEstimate {
public:
    virtual ~IIncomeEstimate() = default;
    virtual Tessary::BigNum value() = 0;
    virtual void SetDirty() = 0;
    virtual bool IsDirty() const = 0;
};
