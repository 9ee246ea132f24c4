#pragma once

#include <string>

// The game's entry to the attribution service, started at the title with the analytics user id.
class AppsFlyerManager {
public:
    // The developer key is a setting of the build, read from the environment; it is never logged.
    static constexpr const char* DEV_KEY_ENV = "SCRAPLINE_ATTRIBUTION_DEV_KEY";

    static void Initialize(const std::string& userId);
    static bool IsInitialized();
};
