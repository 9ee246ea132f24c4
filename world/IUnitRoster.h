#pragma once

class Unit;

// Where a unit joins and leaves the world's registry. Units reach the registry only through this, so they never
// include it: the registry includes every kind of unit for its typed caches.
class IUnitRoster {
public:
    virtual void AddUnit(Unit* unit) = 0;
    virtual void RemoveUnit(Unit* unit) = 0;

    // The world's registry, made on first use; none while the program quits. Defined with the registry.
    static IUnitRoster* Current();

protected:
    ~IUnitRoster() = default;
};
