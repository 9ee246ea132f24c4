/*
 * Passes events and purchases to the attribution service. Initialize marks the manager as started,
 * then starts the service and gives it the user id. Each send first checks the logging switch and
 * is dropped when it is off; a purchase's price text is cut down to a bare number before it goes
 * out.
 */
#include "services/AppsFlyerManager.h"

#include <cstdlib>
#include <regex>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/sdk/AttributionService.h"

namespace {

struct AppsFlyerState {
    bool exists = false;
    AppsFlyerManager::TextMap _dics;  // never filled: the plain event goes out with an empty map
};

AppsFlyerState& AppsFlyerS() {
    static AppsFlyerState s;
    // A static initialiser runs once, so Reset is enrolled on the first use of the state and not
    // again on later reads.
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&AppsFlyerManager::Reset), true);
    (void)enrolled;
    return s;
}

// With logging switched off nothing reaches the record, these direct sends included.
bool LoggingOn() {
    const GameConfig* config = GameConfig::Instance();
    // A missing configuration counts as logging switched off.
    return config != nullptr && config->EnableLogEvent;
}

}  // namespace

void AppsFlyerManager::Initialize(const std::string& fbUserID) {
    AppsFlyerS().exists = true;
    const char* key = std::getenv(DEV_KEY_ENV);
    platform::AttributionService::SetDebugLog(false);
    // getenv gives null for an unset variable; the empty text stands in for it.
    platform::AttributionService::Start(key != nullptr ? key : "", nullptr);
    platform::AttributionService::SetCustomerUserId(fbUserID);
}

bool AppsFlyerManager::IsInitialized() { return platform::AttributionService::isStarted(); }
bool AppsFlyerManager::Exists() { return AppsFlyerS().exists; }

void AppsFlyerManager::SendEvent(const std::string& eventName) {
    if (!LoggingOn()) return;
    platform::AttributionService::SendEvent(eventName, AppsFlyerS()._dics);
}

void AppsFlyerManager::SendEvent(const std::string& eventName, const TextMap& parameters) {
    if (!LoggingOn()) return;
    platform::AttributionService::SendEvent(eventName, parameters);
}

void AppsFlyerManager::SendIAPEvent(const Tessary::StoreProduct& product) {
    if (!LoggingOn()) return;
    platform::AttributionService::SendEvent("af_purchase", {{"af_content_id", product.definitionId},
                                                            {"af_content_type", product.type},
                                                            {"af_revenue", GetRealNumber(product.decimalPrice)},
                                                            {"af_currency", product.isoCurrencyCode}});
}

// "US$1,234.50" first loses its comma, then the search gives "1234.50".
std::string AppsFlyerManager::GetRealNumber(const std::string& str) {
    std::string plain;
    for (const char c : str) {
        if (c != ',') plain += c;
    }
    try {
        // The digits before the point may be missing, so ".99" is matched whole.
        static const std::regex number(R"([0-9]*\.*[0-9]+)");
        std::smatch match;
        return std::regex_search(plain, match, number) ? match.str() : std::string();
    } catch (const std::regex_error&) {
        return plain;
    }
}

void AppsFlyerManager::Reset() { AppsFlyerS() = AppsFlyerState{}; }
