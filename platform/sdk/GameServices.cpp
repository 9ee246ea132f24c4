/*
 * Holds a key-value store in memory, mirrors it to a cache file, and merges it with a store file
 * in a shared folder on a worker thread. SynchronizeCloud copies the changed keys and starts
 * Merge; Step polls the worker each frame, and Deliver folds the result back into the state and
 * answers the caller. The worker gets copies and never touches the shared state, which therefore
 * has no lock. LoadCache must run before values are read or changed.
 */
#include "platform/sdk/GameServices.h"

#include <chrono>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Preferences.h"

namespace platform {

namespace {

using Texts = std::map<std::string, std::string>;

struct Synchronisation {
    std::future<std::optional<Texts>> merged;
    Texts pushedValues;  // the keys sent, with the values they had then
    std::function<void(bool)> answered;
};

struct GameServicesState {
    int signIns = 0;
    bool available = false;
    bool signedIn = false;
    bool loaded = false;
    Texts values;
    std::set<std::string> changed;  // set here since the last good synchronisation
    std::optional<Synchronisation> running;
    uint64_t serial = 0;
};

GameServicesState& GameServicesS() {
    static GameServicesState s;
    StaticRegistries::Enrol("game-services stand-in", &GameServices::Reset, [] {
        const GameServicesState& s = GameServicesS();
        // The values and changed keys need no test, since they are filled only after LoadCache has
        // set loaded.
        return s.signIns == 0 && !s.loaded && !s.running && !s.available && !s.signedIn;
    });
    return s;
}

// Devices of one player may synchronise into the same folder from several processes; within this one, one at a time.
std::mutex& FolderLock() {
    static std::mutex lock;
    return lock;
}

std::filesystem::path CachePath() { return Application::persistentDataPath() / GameServices::CACHE_FILE; }

// An object of texts, or nothing (with the reason) when the text is anything else.
std::optional<Texts> ParseTexts(const std::string& text, std::string& why) {
    // Parsing without exceptions turns broken JSON into a discarded value. One entry that is not a
    // text refuses the whole object, so no part of it is taken over.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        why = "it is not a JSON object";
        return std::nullopt;
    }
    Texts texts;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            why = "the value of \"" + key + "\" is not a text";
            return std::nullopt;
        }
        texts[key] = value.get<std::string>();
    }
    return texts;
}

std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, std::string& why) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        why = "it cannot be read";
        return std::nullopt;
    }
    // The size is checked before anything is read into memory. A file of exactly 16777216 bytes
    // still passes; one byte more is refused.
    if (size > GameServices::MAX_STORE_BYTES) {
        why = "it is larger than 16 MiB";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A failed open sets the fail bit without the end-of-file bit, so it ends up here.
    if (!in && !in.eof()) {
        why = "it cannot be read";
        return std::nullopt;
    }
    return text.str();
}

void LoadCache() {
    GameServicesState& s = GameServicesS();
    if (s.loaded) return;
    // Set before reading, so a missing or refused file is not tried again on each access. After a
    // refusal the next SaveCache replaces the file.
    s.loaded = true;
    const std::filesystem::path path = CachePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    std::string why;
    const std::optional<std::string> text = ReadSmallFile(path, why);
    const nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    std::optional<Texts> values;
    // The inner object goes back through text so that ParseTexts applies the same rules to the
    // cache as to the shared store.
    if (json.is_object() && json.contains("values")) values = ParseTexts(json["values"].dump(), why);
    if (!values) {
        Debug::LogWarning("the cloud store's local copy " + path.string() + " is refused (" +
                          (why.empty() ? "it is not the local copy's form" : why) + "); it starts empty");
        return;
    }
    s.values = std::move(*values);
    // A changed key without a value is dropped. This keeps the rule that each key in changed also
    // has an entry in values, which SynchronizeCloud relies on.
    if (json.contains("changed") && json["changed"].is_array())
        for (const auto& key : json["changed"])
            if (key.is_string() && s.values.contains(key.get<std::string>())) s.changed.insert(key.get<std::string>());
}

void SaveCache() {
    const GameServicesState& s = GameServicesS();
    // Gives an object such as {"changed":["a"],"values":{"a":"1"}}. Storing the changed keys too
    // lets an unsent change survive a restart.
    nlohmann::json json = {{"values", s.values}, {"changed", s.changed}};
    if (!AtomicFile::Write(CachePath(), json.dump()))
        Debug::LogWarning("the cloud store's local copy could not be written; it is kept in memory");
}

// On the worker: the folder's texts with `pushed` laid over them, written back; nothing when refused.
std::optional<Texts> Merge(const std::filesystem::path& folder, const Texts& pushed) {
    std::lock_guard guard(FolderLock());
    const std::filesystem::path store = folder / GameServices::STORE_FILE;
    Texts merged;
    std::error_code ec;
    // A store that does not exist yet counts as empty, so the first device to send creates it. One
    // that exists but cannot be parsed stops the merge before the write, and the file is left as
    // it was.
    if (std::filesystem::exists(store, ec)) {
        std::string why;
        const std::optional<std::string> text = ReadSmallFile(store, why);
        std::optional<Texts> texts = text ? ParseTexts(*text, why) : std::nullopt;
        if (!texts) {
            Debug::LogWarning("the cloud store " + store.string() + " is refused (" + why + "); nothing is synchronised");
            return std::nullopt;
        }
        merged = std::move(*texts);
    }
    // With nothing to send, the store is only read and the file is not rewritten.
    if (pushed.empty()) return merged;
    for (const auto& [key, value] : pushed) merged[key] = value;
    if (!AtomicFile::Write(store, nlohmann::json(merged).dump())) return std::nullopt;
    return merged;
}

// Takes the finished result into the state. The get call would block on a running worker, so Step
// and FinishSynchronisation make sure the future is ready first.
void Deliver() {
    GameServicesState& s = GameServicesS();
    if (!s.running) return;
    // Moved out and cleared first, so the state already counts as idle when the answer is handed
    // on and a new synchronisation may start.
    Synchronisation sync = std::move(*s.running);
    s.running.reset();
    std::optional<Texts> merged = sync.merged.get();
    if (merged) {
        // A key set again while the worker ran keeps its newer local value and stays to be sent.
        for (const auto& [key, value] : *merged) {
            // Example: a was sent as 1 and set to 2 while the worker ran. The merge brings back 1,
            // but a is in changed and the sent 1 differs from 2, so 2 stays. A changed key that
            // was not sent at all is newer as well.
            const bool newerHere = s.changed.contains(key) &&
                                   (!sync.pushedValues.contains(key) || sync.pushedValues.at(key) != s.values[key]);
            if (!newerHere) s.values[key] = value;
        }
        // A key stops being pending only if its value is still the one sent. In the example above
        // a holds 2, not 1, so it goes out with the next synchronisation. After a failed merge
        // this is skipped and every sent key stays pending.
        for (const auto& [key, value] : sync.pushedValues)
            if (s.values[key] == value) s.changed.erase(key);
        SaveCache();
    }
    GameServices::service().Answer([answered = std::move(sync.answered), ok = merged.has_value()] {
        if (answered) answered(ok);
    });
}

void Step() {
    GameServicesState& s = GameServicesS();
    // A wait of zero seconds only asks whether the worker is done, so the frame is not held up.
    if (s.running && s.running->merged.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Deliver();
}

void Attach() {
    GameServicesState& s = GameServicesS();
    Engine& engine = Engine::Get();
    // Step is added once for each engine serial; without this test every synchronisation would add
    // another copy to the same engine.
    if (s.serial == engine.serial()) return;
    s.serial = engine.serial();
    (void)engine.AddFrameSystem(FrameStage::EngineServices, "GameServices", &Step);
}

}  // namespace

SdkService& GameServices::service() {
    static SdkService s("game services");
    return s;
}

void GameServices::SignIn(std::function<void(bool signedIn)> answered) {
    ++GameServicesS().signIns;
    service().Answer([answered = std::move(answered)] {
        if (answered) answered(false);
    });
}

void GameServices::SignOut(std::function<void(bool signedOut)> answered) {
    service().Answer([answered = std::move(answered)] {
        if (answered) answered(false);
    });
}

int GameServices::signInCount() { return GameServicesS().signIns; }
bool GameServices::IsAvailable() { return GameServicesS().available; }
bool GameServices::IsSignedIn() { return GameServicesS().signedIn; }
void GameServices::ScriptAvailable(bool available) { GameServicesS().available = available; }
void GameServices::ScriptSignedIn(bool signedIn) { GameServicesS().signedIn = signedIn; }

std::optional<std::filesystem::path> GameServices::CloudFolder() {
    const std::filesystem::path folder = Preferences::Shared().GetString(CLOUD_FOLDER_PREF);
    std::error_code ec;
    // A relative path is refused because its meaning would depend on the working directory.
    if (folder.empty() || !folder.is_absolute() || !std::filesystem::is_directory(folder, ec)) return std::nullopt;
    return folder;
}

void GameServices::SetCloudString(const std::string& key, const std::string& value) {
    // Loading comes first because LoadCache replaces the whole map; a value set before it would be
    // lost.
    LoadCache();
    GameServicesState& s = GameServicesS();
    s.values[key] = value;
    s.changed.insert(key);
    SaveCache();
}

std::optional<std::string> GameServices::GetCloudString(const std::string& key) {
    LoadCache();
    const GameServicesState& s = GameServicesS();
    const auto it = s.values.find(key);
    if (it == s.values.end()) return std::nullopt;
    return it->second;
}

void GameServices::SynchronizeCloud(std::function<void(bool synchronised)> answered) {
    const std::optional<std::filesystem::path> folder = CloudFolder();
    GameServicesState& s = GameServicesS();
    if (!folder || s.running) {
        // A second request while one runs is answered false rather than left waiting behind it.
        service().Answer([answered = std::move(answered)] {
            if (answered) answered(false);
        });
        return;
    }
    LoadCache();
    Attach();
    Texts pushed;
    // Every changed key has a value, so this lookup adds no empty entries.
    for (const std::string& key : s.changed) pushed[key] = s.values[key];
    Synchronisation sync;
    sync.pushedValues = pushed;
    sync.answered = std::move(answered);
    // The async policy forces a real thread; a deferred task would never report ready to Step.
    sync.merged = std::async(std::launch::async, [folder = *folder, pushed = std::move(pushed)] {
        return Merge(folder, pushed);
    });
    s.running = std::move(sync);
}

void GameServices::FinishSynchronisation() {
    GameServicesState& s = GameServicesS();
    if (!s.running) return;
    s.running->merged.wait();
    Deliver();
}

void GameServices::Reset() {
    GameServicesState& s = GameServicesS();
    // Waits for the worker, then drops its result together with the callback, which is never
    // answered. The cache file stays, so the next access loads it again. The serial is kept too,
    // because Step remains registered with that engine.
    if (s.running) s.running->merged.wait();
    s.running.reset();
    s.signIns = 0;
    s.available = false;
    s.signedIn = false;
    s.loaded = false;
    s.values.clear();
    s.changed.clear();
}

}  // namespace platform
