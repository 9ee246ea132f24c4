#pragma once

#include "Tessary/Demo/ENTRY_C2S/ExampleProxy.h"

namespace Tessary::Demo {

class ExampleNetworkProxyEntry : public ENTRY_C2S::ExampleProxy {};

}  // namespace Tessary::Demo
