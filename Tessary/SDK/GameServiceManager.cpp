#include "Tessary/SDK/GameServiceManager.h"

#include "platform/engine/WeakRef.h"
#include "platform/sdk/GameServices.h"
#include "platform/storage/Preferences.h"

namespace Tessary {

namespace {

void StoreLogin(bool signedIn) {
    platform::Preferences& prefs = platform::Preferences::Shared();
    prefs.SetInt(GameServiceManager::SERVICE_LOGIN_PREF, signedIn ? 1 : 0);
    prefs.Save();
}

}  // namespace

void GameServiceManager::LogIn(std::function<void(bool)> callback) {
    if (platform::GameServices::IsSignedIn()) {
        StoreLogin(true);
        if (callback) callback(true);
        return;
    }
    platform::GameServices::SignIn([callback = std::move(callback)](bool signedIn) {
        StoreLogin(signedIn);
        if (callback) callback(signedIn);
    });
}

void GameServiceManager::InitializeCloud() {
    platform::GameServices::SynchronizeCloud([self = platform::WeakRef<GameServiceManager>(this)](bool done) {
        if (GameServiceManager* manager = self.get()) manager->cloudSynchronised_ = done;
    });
}

}  // namespace Tessary
