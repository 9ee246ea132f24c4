#pragma once

#include "world/MonoBase.h"

// The common base of units, views, HUD elements and the world's effects.
class Actor : public MonoBase {
protected:
    Actor() = default;
    explicit Actor(bool receivesFrameCalls) : MonoBase(receivesFrameCalls) {}
};
