#pragma once

#include "world/IUnitRegistry.h"

// The world states' door to the UnitManager of the running world, asked for on every call: the manager is a scene
// component that comes and goes with the program, while the door is registered once at start.
class UnitManagerRegistry : public IUnitRegistry {
public:
    void OnEnter() override;
    void OnEvent(Tessary::EventMessage* msg) override;
    void OnExit() override;
    void Process() override;
};
