#pragma once

#include "Tessary/Demo/ExampleBaseNetworkProxy.h"

namespace ENTRY_C2S {

// The client's messages to the entry server, handed to the entry connection's stub.
class ExampleProxy : public Tessary::Demo::ExampleBaseNetworkProxy {
protected:
    Tessary::Demo::ExampleBaseNetworkStub* Receiver() const override;
};

}  // namespace ENTRY_C2S
