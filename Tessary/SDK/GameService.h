#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Tessary {

// What stands between the game's sign-in manager and the platform's game services: the pending sign-in and
// sign-out answers, and the receivers of the services' events.
class GameService {
public:
    // The services' authentication states.
    enum AuthStatus { NotAvailable = 0, Authenticating = 1, Authenticated = 2 };

    std::function<void(bool)> onLogin;
    std::function<void(bool)> onLogout;

    // Starts authentication with `answer` pending. A pending answer that this replaces hears false first, so that
    // no caller waits for ever.
    void OnLogin(std::function<void(bool)> answer);
    void OnLogout(std::function<void(bool)> answer);

    void UploadCloudData(const std::string& key, const std::string& json);
    void Synchronise(std::function<void(bool)> callback);
    void InitializeCloud();
    std::optional<std::string> GetCloudString(const std::string& key) const;
    bool IsCloudData(const std::string& key) const;
    bool IsInitializeCloud() const;
    bool IsAuthenticated() const;
    bool IsAvailable() const;
    std::string GetLocalPlayerId() const;

    // The services' events. With an error both pending answers hear false.
    void OnAuthStatusChange(AuthStatus status, const std::string& error);
};

}  // namespace Tessary
