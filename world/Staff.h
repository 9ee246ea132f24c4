#pragma once

#include "world/Unit.h"

// A staff member of a factory, upgrading products on the belt.
class Staff : public Unit {
public:
    // A tap, or the factory setting every staff member to work.
    virtual void OnTouch() {}
};
