#pragma once

#include <string>
#include <vector>

#include "Tessary/Demo/ExampleBaseNetworkProxy.h"

namespace GAME_C2S {

// The client's messages to the game server, handed to the game connection's stub.
class ExampleProxy : public Tessary::Demo::ExampleBaseNetworkProxy {
public:
    std::vector<std::string> stringList;

protected:
    Tessary::Demo::ExampleBaseNetworkStub* Receiver() const override;
};

}  // namespace GAME_C2S
