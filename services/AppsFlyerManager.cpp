#include "services/AppsFlyerManager.h"

#include <cstdlib>

#include "platform/sdk/AttributionService.h"

void AppsFlyerManager::Initialize(const std::string& userId) {
    const char* key = std::getenv(DEV_KEY_ENV);
    platform::AttributionService::Start(key != nullptr ? key : "", userId, nullptr);
}

bool AppsFlyerManager::IsInitialized() { return platform::AttributionService::isStarted(); }
