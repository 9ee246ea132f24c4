#include "Tessary/SDK/FirebaseManager.h"

#include "platform/engine/WeakRef.h"
#include "platform/sdk/AnalyticsService.h"

namespace Tessary {

void FirebaseManager::Initialize() {
    if (started_) return;
    started_ = true;
    platform::AnalyticsService::Start([self = platform::WeakRef<FirebaseManager>(this)](const std::string& id) {
        FirebaseManager* manager = self.get();
        if (manager == nullptr) return;
        manager->userID_ = id;
        manager->remoteConfigInitialized_ = true;
    });
}

}  // namespace Tessary
