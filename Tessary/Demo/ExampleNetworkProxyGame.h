#pragma once

#include <string>

#include "Tessary/Demo/GAME_C2S/ExampleProxy.h"

namespace Tessary::Demo {

class ExampleNetworkProxyGame : public GAME_C2S::ExampleProxy {
public:
    std::string CurMethodName;
};

}  // namespace Tessary::Demo
