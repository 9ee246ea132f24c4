#pragma once

#include <functional>

#include "Tessary/Singleton/MonoSingletonWithCreateDontDestory.h"

namespace Tessary {

// The game's entry to game-service sign-in and the cloud key-value store.
class GameServiceManager : public MonoSingletonWithCreateDontDestory<GameServiceManager> {
public:
    static constexpr const char* SERVICE_LOGIN_PREF = "ServiceLogin";

    // Answers true at once when signed in already; otherwise signs in and answers with the result. Either way
    // the answer is stored in the "ServiceLogin" preference. Answers false where the services are missing.
    void LogIn(std::function<void(bool)> callback);
    // Starts a synchronisation of the cloud store.
    void InitializeCloud();

private:
    bool cloudSynchronised_ = false;
};

}  // namespace Tessary
