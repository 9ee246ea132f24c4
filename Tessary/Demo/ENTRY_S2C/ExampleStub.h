#pragma once

#include "Tessary/Demo/ExampleBaseNetworkStub.h"

namespace ENTRY_S2C {

// The entry server's messages to the client.
class ExampleStub : public Tessary::Demo::ExampleBaseNetworkStub {};

}  // namespace ENTRY_S2C
