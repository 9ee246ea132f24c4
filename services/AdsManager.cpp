#include "services/AdsManager.h"

#include "platform/sdk/AdsService.h"

void AdsManager::Initialize() { platform::AdsService::Initialize(nullptr); }
