#include "Tessary/SDK/FacebookManager.h"

#include "Tessary/SDK/TessarySDK.h"
#include "platform/engine/Application.h"
#include "platform/engine/WeakRef.h"
#include "platform/sdk/SocialService.h"

namespace Tessary {

void FacebookManager::Initialize() {
    if (initialized_) {
        platform::SocialService::ActivateApp();
        return;
    }
    platform::SocialService::Initialize(TessarySDK::Facebook().appId,
                                        [self = platform::WeakRef<FacebookManager>(this)] {
                                            if (FacebookManager* manager = self.get()) manager->OnInitialized();
                                        });
}

void FacebookManager::OnInitialized() {
    initialized_ = platform::SocialService::isInitialized();
    if (initialized_) platform::SocialService::ActivateApp();
}

// Coming back from a pause activates the app again, or starts the SDK again when it never finished starting.
void FacebookManager::OnApplicationPause(bool paused) {
    if (paused) return;
    Initialize();
}

void FacebookManager::SendEvent(const std::string& eventName) { platform::SocialService::LogAppEvent(eventName, 0.0); }

void FacebookManager::SendIAPEvent(const StoreProduct& product) {
    platform::SocialService::LogPurchase(
        product.localizedPrice, product.isoCurrencyCode,
        {{"PurchaseID", product.storeId}, {"PackageName", std::string(platform::Application::productName())}});
}

void FacebookManager::Login(std::function<void(bool)> callback) {
    if (!initialized_) return;
    if (IsLogin()) {
        token.clear();
        userID.clear();
    }
    callbackLogin = std::move(callback);
    platform::SocialService::LogIn([self = platform::WeakRef<FacebookManager>(this)](bool, const std::string& error) {
        FacebookManager* manager = self.get();
        if (manager == nullptr) return;
        auto answer = std::move(manager->callbackLogin);
        manager->callbackLogin = nullptr;
        // The desktop SDK grants no token, so an answer without an error still reads as signed in only with one.
        if (answer) answer(error.empty() && manager->IsLogin());
    });
}

}  // namespace Tessary
