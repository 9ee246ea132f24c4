#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "world/DicStat.h"

class IFactoryStatHandler;

// A snapshot of a factory's manager modifiers and whether it runs by itself, so a screen can show what a manager
// change did.
class FactoryStatContainer {
public:
    Tessary::BigNum operator[](STAT kind) { return _stats.Get(kind); }
    void Set(STAT kind, const Tessary::BigNum& value) { _stats.Set(kind, value); }
    DicStat& GetStats() { return _stats; }
    // Fills this container from the factory's set (recomputed first when dirty) and returns it.
    FactoryStatContainer& Contain(IFactoryStatHandler& factory);

private:
    DicStat _stats;
};
