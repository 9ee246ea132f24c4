#pragma once

#include <string>

#include "Tessary/State/BaseGameSubState.h"

class Burner;

namespace SubState {

// Rolls whether a hit sets a burner alight. "OnTryBurning" (factory key, Burner*) rolls the factory's burning
// research in the main world; "OnTryRushBurning" (Burner*) rolls the dismantle line's. A burner already burning is
// not rolled again.
class BurningState : public Tessary::BaseGameSubState {
public:
    void OnEvent(Tessary::EventMessage* msg) override;

    void OnTryBurning(const std::string& facKey, Burner* burner);
    void OnTryBurning(Burner* burner);
};

}  // namespace SubState
