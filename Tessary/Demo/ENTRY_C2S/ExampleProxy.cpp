/*
 * Looks up the entry connection's stub on every call, answering null while the manager has no
 * entry connection.
 */
#include "Tessary/Demo/ENTRY_C2S/ExampleProxy.h"

#include "Tessary/Demo/ExampleNetworkManager.h"

namespace ENTRY_C2S {

Tessary::Demo::ExampleBaseNetworkStub* ExampleProxy::Receiver() const {
    const auto& manager = Tessary::Demo::ExampleNetworkManager::Instance();
    return manager->Entry ? manager->Entry->Stub.get() : nullptr;
}

}  // namespace ENTRY_C2S
