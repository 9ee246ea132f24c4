/*
 * Puts the stored login preference and the immediate answers on top of GameService, which talks to
 * the platform. LogIn and LogOut look at the current state first and, only when there is something
 * to do, hand GameService a completion that stores the result before the caller hears it. The
 * cloud methods forward to GameService.
 */
#include "Tessary/SDK/GameServiceManager.h"

#include "platform/engine/WeakRef.h"
#include "platform/storage/Preferences.h"

namespace Tessary {

namespace {

void StoreLogin(bool signedIn) {
    platform::Preferences& prefs = platform::Preferences::Shared();
    prefs.SetInt(GameServiceManager::SERVICE_LOGIN_PREF, signedIn ? 1 : 0);
    prefs.Save();
}

}  // namespace

void GameServiceManager::LogIn(std::function<void(bool)> action) {
    if (gameService_.IsAuthenticated()) {
        StoreLogin(true);
        if (action) action(true);
        return;
    }
    // Storing comes before the action, so an action that reads the preference sees the new value.
    // A refused sign-in writes 0 over an earlier 1.
    auto completion = [action = std::move(action)](bool answer) {
        StoreLogin(answer);
        if (action) action(answer);
    };
    // Going through the same completion means that missing services also set the preference to 0.
    if (!gameService_.IsAvailable()) {
        completion(false);
        return;
    }
    gameService_.OnLogin(std::move(completion));
}

void GameServiceManager::LogOut(std::function<void(bool)> callback) {
    if (!gameService_.IsAuthenticated()) {
        if (callback) callback(false);
        return;
    }
    gameService_.OnLogout([callback = std::move(callback)](bool answer) {
        // A refused sign-out leaves the preference as it was, since the player is still signed in.
        if (answer) StoreLogin(false);
        if (callback) callback(answer);
    });
}

void GameServiceManager::InitializeCloud() { gameService_.InitializeCloud(); }

void GameServiceManager::SaveToCloud(const std::string& key, const std::string& json,
                                     std::function<void(bool)> callback) {
    // The upload has to come first so that the synchronisation has the new text to carry. The
    // callback hears the result of the synchronisation, not of the upload.
    gameService_.UploadCloudData(key, json);
    Synchronise(std::move(callback));
}

void GameServiceManager::Synchronise(std::function<void(bool)> callback) {
    // The answer may come after this object is gone (a new engine): it then goes nowhere.
    gameService_.Synchronise([self = platform::WeakRef<GameServiceManager>(this), callback = std::move(callback)](bool ok) {
        if (self.get() != nullptr && callback) callback(ok);
    });
}

std::optional<std::string> GameServiceManager::GetCloudString(const std::string& key) const {
    return gameService_.GetCloudString(key);
}

bool GameServiceManager::IsCloudData(const std::string& key) const { return gameService_.IsCloudData(key); }
bool GameServiceManager::IsInitializeCloud() const { return gameService_.IsInitializeCloud(); }
bool GameServiceManager::IsAuthenticated() const { return gameService_.IsAuthenticated(); }
std::string GameServiceManager::GetLocalPlayerId() const { return gameService_.GetLocalPlayerId(); }

}  // namespace Tessary
