#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Tessary/SDK/StoreProduct.h"

// The game's entry to the attribution service, started at the title with the analytics user id. The analytics
// events reach the service through the analytics pipeline once this manager has started.
class AppsFlyerManager {
public:
    using TextMap = std::vector<std::pair<std::string, std::string>>;

    // The developer key and the Apple store id are settings of the build, read from the environment; they are
    // never logged.
    static constexpr const char* DEV_KEY_ENV = "SCRAPLINE_ATTRIBUTION_DEV_KEY";
    static constexpr const char* IOS_APP_ID_ENV = "SCRAPLINE_ATTRIBUTION_IOS_APP_ID";

    static void Initialize(const std::string& fbUserID);
    static bool IsInitialized();
    // Whether the manager was started this run: the analytics pipeline sends to the service only then.
    static bool Exists();

    static void SendEvent(const std::string& eventName);
    static void SendEvent(const std::string& eventName, const TextMap& parameters);
    static void SendIAPEvent(const Tessary::StoreProduct& product);

    // Commas are thousands separators; then the first number in the text ("USD 4.99" gives "4.99"), or the
    // empty text when there is none.
    static std::string GetRealNumber(const std::string& str);

    static void Reset();
};
