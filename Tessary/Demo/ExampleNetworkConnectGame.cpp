#include "Tessary/Demo/ExampleNetworkConnectGame.h"

namespace Tessary::Demo {

ExampleNetworkConnectGame::ExampleNetworkConnectGame()
    : Proxy(std::make_unique<ExampleNetworkProxyGame>()), Stub(std::make_unique<ExampleNetworkStubGame>()) {
    Stub->ClearSlots();
    RegisterCommands(PacCommands, *Stub);
}

}  // namespace Tessary::Demo
