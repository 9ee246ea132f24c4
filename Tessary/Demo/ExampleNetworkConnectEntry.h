#pragma once

#include <memory>
#include <vector>

#include "Tessary/Demo/ExampleBaseNetworkConnect.h"
#include "Tessary/Demo/ExampleNetworkProxyEntry.h"
#include "Tessary/Demo/ExampleNetworkStubEntry.h"
#include "Tessary/Demo/ExamplePacketEntry.h"

namespace Tessary::Demo {

// The connection to the entry server, built with its proxy, its stub and its commands.
class ExampleNetworkConnectEntry : public ExampleBaseNetworkConnect {
public:
    ExampleNetworkConnectEntry();

    std::unique_ptr<ExampleNetworkProxyEntry> Proxy;
    std::unique_ptr<ExampleNetworkStubEntry> Stub;
    std::vector<std::unique_ptr<ExamplePacketEntry>> PacCommands;
    bool isNetworkComplete = false;

    ExampleBaseNetworkProxy* BaseProxy() const override { return Proxy.get(); }
    ExampleBaseNetworkStub* BaseStub() const override { return Stub.get(); }
    void OnConnect() override { isNetworkComplete = false; }
    void OnDisconnect() override {}
    void OnEvent(EventMessage*) override {}
};

}  // namespace Tessary::Demo
