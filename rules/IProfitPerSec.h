#pragma once

#include "Tessary/BigNum/BigNum.h"

// The cached income estimate of the loaded world: its money per second.
class IProfitPerSec {
public:
    virtual ~IProfitPerSec() = default;
    virtual Tessary::BigNum GetProfitPerSec() const = 0;
};
