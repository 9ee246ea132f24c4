#include "Tessary/SDK/FacebookManager.h"

#include "platform/engine/WeakRef.h"
#include "platform/sdk/SocialService.h"

namespace Tessary {

void FacebookManager::Initialize() {
    platform::SocialService::Initialize([self = platform::WeakRef<FacebookManager>(this)] {
        FacebookManager* manager = self.get();
        if (manager == nullptr) return;
        manager->initialized_ = true;
        manager->activated_ = true;  // the app is activated once the SDK is up
    });
}

}  // namespace Tessary
