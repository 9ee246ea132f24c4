#pragma once

#include "world/Unit.h"

// A manager placed on a factory slot.
class Manager : public Unit {
public:
    // Recomputes the manager's stat set at once (its factory's placement changed).
    virtual void CalcStats() {}
};
