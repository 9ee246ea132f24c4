#pragma once

#include "userdata/IBeltScrap.h"

namespace Tessary {
class EventMessage;
}

// The registry of the live world units as the world states and the mini-game drive it, which also tells the records
// the scrap on its belts (GetScrapOnBelt). The factory-world layer's UnitManager implements it.
class IUnitRegistry : public IBeltScrap {
public:
    virtual ~IUnitRegistry() = default;
    // Starts empty lists for a new world.
    virtual void OnEnter() = 0;
    // Hands a game message to every live unit.
    virtual void OnEvent(Tessary::EventMessage* msg) = 0;
    // Ends every live unit and empties the lists.
    virtual void OnExit() = 0;
    // The per-frame step of every live unit.
    virtual void Process() = 0;
};
