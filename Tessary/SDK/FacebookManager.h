#pragma once

#include <functional>
#include <string>

#include "Tessary/SDK/StoreProduct.h"
#include "Tessary/Singleton/MonoSingletonWithCreateDontDestory.h"

namespace Tessary {

// The game's entry to the social network's SDK: started at the title (nothing waits for it), it receives the
// analytics events by name and the purchases.
class FacebookManager : public MonoSingletonWithCreateDontDestory<FacebookManager> {
public:
    void Initialize();
    // An app event with the value 0 and no parameters.
    void SendEvent(const std::string& eventName);
    void SendIAPEvent(const StoreProduct& product);

    // Sign-in with read permissions; nothing in the game asks for it.
    void Login(std::function<void(bool)> callback);
    bool IsLogin() const { return !token.empty(); }
    const std::string& GetToken() const { return token; }
    const std::string& UserId() const { return userID; }

    bool isInitialized() const { return initialized_; }
    void OnApplicationPause(bool paused) override;

private:
    void OnInitialized();

    std::string userID;
    std::string token;
    std::function<void(bool)> callbackLogin;
    bool initialized_ = false;
};

}  // namespace Tessary
