#include "Tessary/Demo/ExampleNetworkConnectEntry.h"

namespace Tessary::Demo {

ExampleNetworkConnectEntry::ExampleNetworkConnectEntry()
    : Proxy(std::make_unique<ExampleNetworkProxyEntry>()), Stub(std::make_unique<ExampleNetworkStubEntry>()) {
    Stub->ClearSlots();
    RegisterCommands(PacCommands, *Stub);
}

}  // namespace Tessary::Demo
