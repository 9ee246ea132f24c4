#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/SdkService.h"

namespace platform {

// The game services of the desktop: sign-in is not available (it answers false), and the cloud key-value store is
// a shared folder the player names in the preference "CloudFolder" (a synchronised folder, a network share).
// The store's local copy is "cloud_cache.json" in the player's files; a synchronisation, on a worker thread,
// writes the keys changed here to the folder's "cloud_store.json" and takes the others from it: the last device
// to synchronise wins a key. Answers come on the main thread, at the engine-services stage.
class GameServices {
public:
    static SdkService& service();

    static constexpr std::string_view CLOUD_FOLDER_PREF = "CloudFolder";
    static constexpr std::string_view CACHE_FILE = "cloud_cache.json";
    static constexpr std::string_view STORE_FILE = "cloud_store.json";
    // A store file larger than this is refused rather than read.
    static constexpr std::uintmax_t MAX_STORE_BYTES = 16u * 1024u * 1024u;

    static bool IsAvailable();
    static bool IsSignedIn();
    // Tests play a device whose services are there, or whose player is signed in already.
    static void ScriptAvailable(bool available);
    static void ScriptSignedIn(bool signedIn);
    static void SignIn(std::function<void(bool signedIn)> answered);
    static void SignOut(std::function<void(bool signedOut)> answered);
    static int signInCount();

    // The named cloud folder, when it is an existing absolute folder.
    static std::optional<std::filesystem::path> CloudFolder();
    static bool IsCloudAvailable() { return CloudFolder().has_value(); }
    // The local copy: a text under a key, or none.
    static void SetCloudString(const std::string& key, const std::string& value);
    static std::optional<std::string> GetCloudString(const std::string& key);
    // Without a cloud folder answers false at once; otherwise answers once the worker is done.
    static void SynchronizeCloud(std::function<void(bool synchronised)> answered);
    // Waits for a running synchronisation and delivers its answer (tests; the program delivers it each frame).
    static void FinishSynchronisation();

    static void Reset();
};

}  // namespace platform
