/*
 * Reads one remote-configuration entry as text, by its key.
 */
#include "services/FirebaseManager.h"

#include "platform/sdk/AnalyticsService.h"

std::optional<std::string> FirebaseManager::GetRemoteConfigText(const std::string& key) {
    return platform::AnalyticsService::GetRemoteConfigValue(key);
}
