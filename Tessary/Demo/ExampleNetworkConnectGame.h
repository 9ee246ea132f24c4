#pragma once

#include <memory>
#include <vector>

#include "Tessary/Demo/ExampleBaseNetworkConnect.h"
#include "Tessary/Demo/ExampleNetworkProxyGame.h"
#include "Tessary/Demo/ExampleNetworkStubGame.h"
#include "Tessary/Demo/ExamplePacketGame.h"

namespace Tessary::Demo {

// The connection to the game server, built with its proxy, its stub and its commands.
class ExampleNetworkConnectGame : public ExampleBaseNetworkConnect {
public:
    ExampleNetworkConnectGame();

    std::unique_ptr<ExampleNetworkProxyGame> Proxy;
    std::unique_ptr<ExampleNetworkStubGame> Stub;
    std::vector<std::unique_ptr<ExamplePacketGame>> PacCommands;

    ExampleBaseNetworkProxy* BaseProxy() const override { return Proxy.get(); }
    ExampleBaseNetworkStub* BaseStub() const override { return Stub.get(); }
    void OnConnect() override {}
    void OnDisconnect() override {}
    void OnEvent(EventMessage*) override {}
};

}  // namespace Tessary::Demo
