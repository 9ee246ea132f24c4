#pragma once

// Values of this process read once from the preferences.
class GlobalData {
public:
    static constexpr const char* SERVICE_LOGIN_PREF = "ServiceLogin";

    // The player chose game-service sign-in: "ServiceLogin" above 0, read once and kept.
    static bool IsServiceLogin();

    static void Reset();
};
