#pragma once

#include "Tessary/SDK/BaseSDKSettings.h"

namespace Tessary {

// Nothing to set.
class SDKFirebaseAuthSettings : public BaseSDKSettings {};

}  // namespace Tessary
