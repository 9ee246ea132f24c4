#pragma once

#include "Tessary/SDK/BaseSDKSettings.h"

namespace Tessary {

// Nothing to set.
class SDKAdmobMediationTestSuiteSettings : public BaseSDKSettings {};

}  // namespace Tessary
