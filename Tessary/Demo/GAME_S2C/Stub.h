#pragma once

#include "Tessary/Demo/ExampleBaseNetworkStub.h"

namespace GAME_S2C {

// The game server's messages to the client.
class Stub : public Tessary::Demo::ExampleBaseNetworkStub {};

}  // namespace GAME_S2C
