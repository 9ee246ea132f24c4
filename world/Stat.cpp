/*
 * Fills a stat set once on creation, then recomputes it only when it is read while dirty.
 */
#include "world/Stat.h"

void Stat::Build() {
    NewStats();
    CalcStats();
    _isDirty = true;
}

DicStat& Stat::stats() {
    if (_isDirty) {
        // The flag is still set during this call, so a CalcStats that read through stats() would
        // recurse without end.
        CalcStats();
        _isDirty = false;
    }
    return _stats;
}
