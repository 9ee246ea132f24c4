#pragma once

#include <cstdint>

#include "kinds/AssetKind.h"

namespace Tessary {
class EventMessage;
}

// The registry of the live world units as the world states and the mini-game drive it. The factory-world layer's
// UnitManager implements it.
class IUnitRegistry {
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

    // The scrap that the products still on the belts were made of, in the produce factory's scrap currency; none
    // (amount 0) when the belts are empty or no produce factory stands.
    struct ScrapOnBelt {
        AssetKind kind = AssetKind::NONE;
        int64_t amount = 0;
    };
    virtual ScrapOnBelt GetScrapOnBelt() const = 0;
};
