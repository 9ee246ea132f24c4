#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

namespace Tessary::Demo {

// The packet numbers of the example network layer.
enum class ExamplePacket : int32_t {
    Login = 0,
    Error = 1,
};
TESSARY_ENUM(ExamplePacket, Login, Error)

}  // namespace Tessary::Demo
