#pragma once

#include "Tessary/SDK/BaseSDKSettings.h"

namespace Tessary {

// The analytics service's parts of the SDK settings.
class BaseSDKFirebaseSettings : public BaseSDKSettings {
public:
    ~BaseSDKFirebaseSettings() override = 0;
};

inline BaseSDKFirebaseSettings::~BaseSDKFirebaseSettings() = default;

}  // namespace Tessary
