#pragma once

#include "platform/engine/WeakRef.h"

class Unit;

// The floor a placed manager strikes on (a dismantle factory, a rush building), as the manager sees it: what its
// strikes would land on now. The manager reaches its floor only through this, so it never includes what places it.
class IStrikeFloor {
public:
    // None while nothing stands there to be struck.
    virtual Unit* StrikeTarget() const = 0;
    virtual const platform::Lifetime& lifetime() const = 0;

protected:
    ~IStrikeFloor() = default;
};
