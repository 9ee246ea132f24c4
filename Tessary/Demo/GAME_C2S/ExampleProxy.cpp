#include "Tessary/Demo/GAME_C2S/ExampleProxy.h"

#include "Tessary/Demo/ExampleNetworkManager.h"

namespace GAME_C2S {

Tessary::Demo::ExampleBaseNetworkStub* ExampleProxy::Receiver() const {
    const auto& manager = Tessary::Demo::ExampleNetworkManager::Instance();
    return manager->Game ? manager->Game->Stub.get() : nullptr;
}

}  // namespace GAME_C2S
