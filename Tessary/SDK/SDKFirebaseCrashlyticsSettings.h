#pragma once

#include "Tessary/SDK/BaseSDKFirebaseSettings.h"

namespace Tessary {

// Nothing to set: the service reads its own configuration.
class SDKFirebaseCrashlyticsSettings : public BaseSDKFirebaseSettings {};

}  // namespace Tessary
