#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Tessary/SDK/GameService.h"
#include "Tessary/Singleton/MonoSingletonWithCreateDontDestory.h"

namespace Tessary {

// The game's entry to game-service sign-in and the cloud key-value store. Every operation returns at once; the
// answers come later through the completion given.
class GameServiceManager : public MonoSingletonWithCreateDontDestory<GameServiceManager> {
public:
    static constexpr const char* SERVICE_LOGIN_PREF = "ServiceLogin";

    // Answers true at once when signed in already; otherwise signs in and answers with the result. Either way
    // the answer is stored in the "ServiceLogin" preference. Answers false at once where the services are missing.
    void LogIn(std::function<void(bool)> action);
    // Signs out when signed in (a success stores "ServiceLogin" 0); otherwise answers false at once.
    void LogOut(std::function<void(bool)> callback);
    // Starts a synchronisation of the cloud store.
    void InitializeCloud();
    // Puts the text under the key in the store's local copy, then synchronises.
    void SaveToCloud(const std::string& key, const std::string& json, std::function<void(bool)> callback);
    void Synchronise(std::function<void(bool)> callback);
    std::optional<std::string> GetCloudString(const std::string& key) const;
    bool IsCloudData(const std::string& key) const;
    bool IsInitializeCloud() const;
    bool IsAuthenticated() const;
    std::string GetLocalPlayerId() const;


    GameService& gameService() { return gameService_; }

private:
    GameService gameService_;
};

}  // namespace Tessary
