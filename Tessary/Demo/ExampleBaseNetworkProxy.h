#pragma once

#include <utility>

#include "Tessary/Demo/ExampleBaseNetworkStub.h"
#include "Tessary/Demo/ExamplePacket.h"
#include "Tessary/Demo/PacketResultError.h"

namespace Tessary::Demo {

// The sending end of a connection. Nothing goes over a network: every send is handed straight to the receiving
// stub of the same connection.
class ExampleBaseNetworkProxy {
public:
    virtual ~ExampleBaseNetworkProxy() = default;

    template <class T1>
    void ProcessSend(ExamplePacket common, T1 result) {
        if (ExampleBaseNetworkStub* stub = Receiver()) stub->ProcessReceived(common, std::move(result));
    }
    template <class T1, class T2>
    void ProcessSend(ExamplePacket common, T1 result1, T2 result2) {
        if (ExampleBaseNetworkStub* stub = Receiver())
            stub->ProcessReceived(common, std::move(result1), std::move(result2));
    }
    template <class T1, class T2, class T3>
    void ProcessSend(ExamplePacket common, T1 result1, T2 result2, T3 result3) {
        if (ExampleBaseNetworkStub* stub = Receiver())
            stub->ProcessReceived(common, std::move(result1), std::move(result2), std::move(result3));
    }
    virtual void ProcessSend(ExamplePacket common, const PacketResultError& error) {
        if (ExampleBaseNetworkStub* stub = Receiver()) stub->ProcessReceived(common, error);
    }

protected:
    // The stub this proxy's sends arrive at; null while the connection is not built.
    virtual ExampleBaseNetworkStub* Receiver() const = 0;
};

}  // namespace Tessary::Demo
