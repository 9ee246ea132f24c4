#pragma once

#include <string>

#include "Tessary/Demo/GAME_S2C/Stub.h"

namespace Tessary::Demo {

class ExampleNetworkStubGame : public GAME_S2C::Stub {
public:
    std::string CurMethodName;
};

}  // namespace Tessary::Demo
