#pragma once

#include "Tessary/SDK/BaseSDKFirebaseSettings.h"

namespace Tessary {

// Nothing to set: the service reads its own configuration.
class SDKFirebaseAnalyticsSettings : public BaseSDKFirebaseSettings {};

}  // namespace Tessary
