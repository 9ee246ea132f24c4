/*
 * Passes sign-in, sign-out and cloud calls to platform::GameServices and brings its yes or no back
 * to the callback that waits for it. OnLogin and OnLogout park the caller's callback in a field;
 * the platform's answer goes through OnAuthStatusChange, which settles the field that fits. The
 * cloud calls keep no state here.
 */
#include "Tessary/SDK/GameService.h"

#include <utility>

#include "platform/sdk/GameServices.h"

namespace Tessary {

namespace {

void AnswerAndClear(std::function<void(bool)>& pending, bool answer) {
    if (!pending) return;
    // The field is emptied before the call, so a callback that starts another sign-in from inside
    // its answer can park a new one without having it wiped afterwards.
    std::function<void(bool)> taken = std::move(pending);
    pending = nullptr;
    taken(answer);
}

}  // namespace

void GameService::OnLogin(std::function<void(bool)> answer) {
    AnswerAndClear(onLogin, false);
    onLogin = std::move(answer);
    platform::GameServices::SignIn([this](bool signedIn) {
        OnAuthStatusChange(signedIn ? Authenticated : NotAvailable, signedIn ? "" : "the sign-in was refused");
    });
}

void GameService::OnLogout(std::function<void(bool)> answer) {
    AnswerAndClear(onLogout, false);
    onLogout = std::move(answer);
    platform::GameServices::SignOut([this](bool signedOut) {
        // A refused sign-out reports Authenticated because the player is still signed in, but the
        // error text alone decides the outcome: OnAuthStatusChange returns before it reads the
        // status.
        OnAuthStatusChange(signedOut ? NotAvailable : Authenticated, signedOut ? "" : "the sign-out was refused");
    });
}

void GameService::UploadCloudData(const std::string& key, const std::string& json) {
    platform::GameServices::SetCloudString(key, json);
}

void GameService::Synchronise(std::function<void(bool)> callback) {
    platform::GameServices::SynchronizeCloud(std::move(callback));
}

void GameService::InitializeCloud() { platform::GameServices::SynchronizeCloud(nullptr); }

std::optional<std::string> GameService::GetCloudString(const std::string& key) const {
    return platform::GameServices::GetCloudString(key);
}

bool GameService::IsCloudData(const std::string& key) const {
    const std::optional<std::string> text = GetCloudString(key);
    // A missing key and a stored empty text both count as no cloud data.
    return text && !text->empty();
}

bool GameService::IsInitializeCloud() const { return platform::GameServices::IsCloudAvailable(); }
bool GameService::IsAuthenticated() const { return platform::GameServices::IsSignedIn(); }
bool GameService::IsAvailable() const { return platform::GameServices::IsAvailable(); }
std::string GameService::GetLocalPlayerId() const { return {}; }

void GameService::OnAuthStatusChange(AuthStatus status, const std::string& error) {
    if (!error.empty()) {
        AnswerAndClear(onLogin, false);
        AnswerAndClear(onLogout, false);
        return;
    }
    // Each status settles one kind of request, and Authenticating settles neither.
    if (status == Authenticated) AnswerAndClear(onLogin, true);
    if (status == NotAvailable) AnswerAndClear(onLogout, true);
}

}  // namespace Tessary
