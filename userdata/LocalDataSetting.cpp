/*
 * Stores the switch as an integer in the shared preferences: 1 reads as on, anything else,
 * including a missing entry, as off.
 */
#include "userdata/LocalDataSetting.h"

#include "platform/storage/Preferences.h"

namespace {
constexpr const char* KEY_PACHINKO_AUTO = "PACHINKO_AUTO";
}

bool LocalDataSetting::pachinkoAuto() { return platform::Preferences::Shared().GetInt(KEY_PACHINKO_AUTO, 0) == 1; }

void LocalDataSetting::pachinkoAuto(bool value) {
    platform::Preferences::Shared().SetInt(KEY_PACHINKO_AUTO, value ? 1 : 0);
}
