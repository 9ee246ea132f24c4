#pragma once

#include "Tessary/SDK/BaseSDKSettings.h"

namespace Tessary {

// Nothing to set.
class SDKNativeCrossFlatformSettings : public BaseSDKSettings {};

}  // namespace Tessary
