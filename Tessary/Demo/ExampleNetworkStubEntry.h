#pragma once

#include "Tessary/Demo/ENTRY_S2C/ExampleStub.h"

namespace Tessary::Demo {

class ExampleNetworkStubEntry : public ENTRY_S2C::ExampleStub {};

}  // namespace Tessary::Demo
