#pragma once

#include "platform/time/DateTime.h"

// The device's preferences of the game service: the sign-in choice and the moments of the last cloud save and
// load. The dates are stored as {"Ticks":N}.
class GlobalData {
public:
    static constexpr const char* SERVICE_LOGIN_PREF = "ServiceLogin";
    static constexpr const char* CLOUD_SAVE_TIME_PREF = "CloudSaveTime";
    static constexpr const char* CLOUD_LOAD_TIME_PREF = "CloudLoadTime";

    // The player chose game-service sign-in: "ServiceLogin" above 0. The sign-in itself stores the answer in the
    // preference, so this reads it each time rather than keeping a copy that could go stale.
    static bool IsServiceLogin();
    // Stores 1 or 0 and writes the preferences at once.
    static void IsServiceLogin(bool value);

    // The moment of the last cloud save or load. Never set (or unreadable, with a warning): one day before the
    // first read, stored at once so later reads agree.
    static platform::DateTime CloudSaveTime();
    static platform::DateTime CloudLoadTime();
    // Stamp now and write the preferences at once.
    static void StampCloudSaveTime();
    static void StampCloudLoadTime();

    static void Reset();
};
