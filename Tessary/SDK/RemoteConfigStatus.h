#pragma once

#include "Tessary/Util/EnumTraits.h"

namespace Tessary {

// Whether the remote configuration was fetched and activated.
enum class RemoteConfigStatus { NotInitialized = 0, Initialized = 1 };
TESSARY_ENUM(RemoteConfigStatus, NotInitialized, Initialized)

}  // namespace Tessary
