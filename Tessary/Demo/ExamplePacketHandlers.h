#pragma once

#include <functional>

#include "Tessary/Demo/PacketResultError.h"

namespace Tessary::Demo {

// The handler kinds of a stub: one taking one, two or three results, and one taking an error.
template <class... Results>
using RES_Packet = std::function<void(Results...)>;
using RES_PacketError = std::function<void(const PacketResultError&)>;

}  // namespace Tessary::Demo
