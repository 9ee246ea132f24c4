/*
 * Finds, loads and caches assets by normalised path. The header's typed templates pick the Kind of
 * their type and pass it to the type-erased functions here. A load looks among the added entries,
 * then among the loaded ones, then calls the kind's loader and keeps what it returns; the built-in
 * loaders read text and settings files under the data folder. Unload and collection requests go
 * another way: they queue an operation and hook Step into the current engine's frame, where the
 * queue is completed. Kinds and queue are function-local statics, so they outlast an engine.
 */
#include "platform/engine/Resources.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <set>
#include <span>
#include <sstream>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/DataFolder.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefab.h"

namespace platform {
namespace {

// The queue shares ownership with the caller, so the operation still completes if the caller lets
// go of its pointer.
struct PendingOperation {
    std::shared_ptr<AsyncOperation> operation;
    std::string doneMessage;
};

std::vector<PendingOperation>& Pending() {
    static std::vector<PendingOperation> pending;
    return pending;
}

std::string LastPart(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Strictly below the folder: the character after the prefix must be a slash, so "UI/Popup" is
// under "UI" but "UIKit/a" is not. The size test comes first to keep path[folder.size()] in range.
// An empty folder holds every path.
bool IsUnder(const std::string& path, const std::string& folder) {
    return folder.empty() ||
           (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/');
}

// A file that is not there is a silent miss; one that exists but cannot be opened is logged.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError(fmt::format("cannot read the asset file {}", file.string()));
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Resource paths (relative, '/'-separated, extension dropped) of the files under data/<folder> whose ending is one
// of `extensions`.
std::vector<std::string> ListFiles(const std::string& folder, std::span<const std::string_view> extensions) {
    std::vector<std::string> paths;
    const auto root = DataFolder::Root();
    const auto start = folder.empty() ? root : root / folder;
    std::error_code ec;
    if (!std::filesystem::is_directory(start, ec)) {
        return paths;
    }
    // With error codes instead of exceptions, a failure to open the folder or to advance ends the
    // walk and keeps the paths found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(start, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) {
            continue;
        }
        const auto extension = it->path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) {
            continue;
        }
        // Taken relative to the root, not to the folder searched, so the result can be given to
        // Load as it is. Only the last extension goes: "UI/a.b.json" becomes "UI/a.b". Two files
        // that differ in extension alone give the same path twice.
        auto relative = it->path().lexically_relative(root);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    return paths;
}

}  // namespace

void Resources::Attach() {
    // Assets outlive an engine (callers keep pointers to them), so a new engine only gets the step in its frame.
    static uint64_t attachedSerial = 0;
    auto& engine = Engine::Get();
    // Compared by serial, since a later engine needs its own step even if it sits at the same
    // address.
    if (engine.serial() == attachedSerial) {
        return;
    }
    attachedSerial = engine.serial();
    if (!engine.HasFrameSystem(FRAME_SYSTEM)) {
        (void)engine.AddFrameSystem(FrameStage::EngineServices, std::string(FRAME_SYSTEM), &Resources::Step);
    }
}

// The operation is queued, not completed, here: the caller gets it unfinished and can still add a
// completion callback.
std::shared_ptr<AsyncOperation> Resources::Request(std::string doneMessage) {
    Attach();
    auto operation = std::make_shared<AsyncOperation>();
    Pending().push_back({operation, std::move(doneMessage)});
    return operation;
}

// Each Kind sits behind its own pointer and is not erased, even by ResetAll, so a Kind reference
// stays good while a loader brings in further types.
std::map<std::type_index, std::unique_ptr<Resources::Kind>>& Resources::Kinds() {
    static std::map<std::type_index, std::unique_ptr<Kind>> kinds;
    return kinds;
}

// Splits at either slash and joins the non-empty parts: "UI//a/" has the parts "UI", "", "a" and
// "", giving "UI/a". An empty path gives an empty string rather than nothing; folder calls take
// that as the whole data folder, while single-asset calls turn it down.
std::optional<std::string> Resources::NormalizePath(std::string_view path) {
    std::string normal;
    size_t start = 0;
    while (start <= path.size()) {
        auto end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        const auto part = path.substr(start, end - start);
        if (part == "." || part == "..") {
            return std::nullopt;
        }
        if (!part.empty()) {
            if (!normal.empty()) {
                normal += '/';
            }
            normal += part;
        }
        start = end + 1;
    }
    return normal;
}

const Prefab* Resources::FindPrefab(std::string_view path) {
    const auto normal = NormalizePath(path);
    return normal && !normal->empty() ? Prefab::Find(*normal) : nullptr;
}

std::vector<const Prefab*> Resources::FindPrefabs(std::string_view folder) {
    std::vector<const Prefab*> prefabs;
    const auto normal = NormalizePath(folder);
    if (!normal) {
        return prefabs;
    }
    for (const auto& path : Prefab::PathsUnder(*normal)) {
        if (const auto* prefab = Prefab::Find(path)) {
            prefabs.push_back(prefab);
        }
    }
    return prefabs;
}

namespace {

// A path that normalising would leave as it is: parts joined by single slashes, none empty, "." or "..".
bool IsNormalPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find("//") != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

// An added entry hides a file at the same path because it is looked up first. A failed load stores
// nothing, which is what makes the next call try again.
void* Resources::LoadErased(Kind& kind, std::string_view path) {
    // An asset loaded before is found without building its path again.
    if (IsNormalPath(path)) {
        // The maps compare with std::less<>, so a string_view is looked up without building a
        // string.
        if (const auto it = kind.added.find(path); it != kind.added.end()) {
            return it->second.get();
        }
        if (const auto it = kind.loaded.find(path); it != kind.loaded.end()) {
            return it->second.get();
        }
    }
    const auto normal = NormalizePath(path);
    if (!normal || normal->empty()) {
        return nullptr;
    }
    if (const auto it = kind.added.find(*normal); it != kind.added.end()) {
        return it->second.get();
    }
    if (const auto it = kind.loaded.find(*normal); it != kind.loaded.end()) {
        return it->second.get();
    }
    // A kind with no built-in or installed loader consists of its added entries alone.
    if (!kind.load) {
        return nullptr;
    }
    std::shared_ptr<void> asset;
    try {
        // The loader may load other assets, even of this kind: no iterator into the maps is held
        // across this call.
        asset = kind.load(*normal);
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("loading the asset {} failed: {}", *normal, e.what()));
        return nullptr;
    } catch (...) {
        Debug::LogError(fmt::format("loading the asset {} failed", *normal));
        return nullptr;
    }
    if (!asset) {
        return nullptr;
    }
    // emplace keeps an entry that is already there. If the loader loaded this same path on its
    // way, that first asset is handed out and the new one dropped, so earlier pointers stay good.
    return kind.loaded.emplace(*normal, std::move(asset)).first->second.get();
}

std::vector<void*> Resources::LoadAllErased(Kind& kind, std::string_view folder) {
    std::vector<void*> assets;
    const auto normal = NormalizePath(folder);
    if (!normal) {
        return assets;
    }
    // The set gives the path order and merges duplicates, such as a file that is also covered by
    // an added entry.
    std::set<std::string> paths;
    if (kind.list) {
        try {
            for (auto& path : kind.list(*normal)) {
                // An installed lister may answer with untidy paths or ones outside the folder;
                // they are tidied or dropped here.
                if (auto clean = NormalizePath(path); clean && IsUnder(*clean, *normal)) {
                    paths.insert(std::move(*clean));
                }
            }
        } catch (const std::exception& e) {
            // After a failed listing the added entries are still loaded.
            Debug::LogError(fmt::format("listing the assets of {} failed: {}", *normal, e.what()));
        } catch (...) {
            Debug::LogError(fmt::format("listing the assets of {} failed", *normal));
        }
    }
    for (const auto& [path, asset] : kind.added) {
        if (IsUnder(path, *normal)) {
            paths.insert(path);
        }
    }
    // Paths are complete before the first load, so a loader that adds entries cannot disturb the
    // loop over kind.added. Paths that do not load are left out, so Count gives assets, not files.
    for (const auto& path : paths) {
        if (void* asset = LoadErased(kind, path)) {
            assets.push_back(asset);
        }
    }
    return assets;
}

void* Resources::AddErased(Kind& kind, std::string_view path, std::shared_ptr<void> asset) {
    const auto normal = NormalizePath(path);
    if (!normal || normal->empty() || !asset) {
        Debug::LogError(fmt::format("cannot register an asset at \"{}\"", path));
        return nullptr;
    }
    // Whatever stood at this path is freed here, and pointers handed out for it end with it.
    // Without this erase, a later Remove would bring the old loaded asset back instead of asking
    // the loader.
    kind.loaded.erase(*normal);
    auto& slot = kind.added[*normal];
    slot = std::move(asset);
    return slot.get();
}

bool Resources::RemoveErased(Kind& kind, std::string_view path) {
    const auto normal = NormalizePath(path);
    return normal && kind.added.erase(*normal) > 0;
}

std::unique_ptr<TextAsset> Resources::LoadTextFile(const std::string& path) {
    const auto base = DataFolder::Root() / path;
    for (const auto extension : TextAsset::EXTENSIONS) {
        auto file = base;
        // Appended rather than replaced, so a dot in the name survives: "notes.v2" keeps its
        // ".v2". The first extension with a readable file wins.
        file += extension;
        if (auto contents = ReadFile(file)) {
            return std::make_unique<TextAsset>(LastPart(path), std::move(*contents));
        }
    }
    return nullptr;
}

std::vector<std::string> Resources::ListTextFiles(const std::string& folder) {
    return ListFiles(folder, TextAsset::EXTENSIONS);
}

std::optional<nlohmann::ordered_json> Resources::ReadSettingsJson(const std::string& path) {
    auto json = DataFolder::LoadSettingsJson(path);
    if (json && !json->is_object()) {
        Debug::LogError(fmt::format("settings asset {} is not a JSON object; treated as missing",
                                    (DataFolder::Root() / (path + ".json")).string()));
        return std::nullopt;
    }
    return json;
}

bool Resources::ReadSettingsFile(const std::string& path, const std::function<SettingsAsset&()>& make) {
    const auto json = ReadSettingsJson(path);
    if (!json) {
        return false;
    }
    return ReadSettings(make(), path, *json);
}

bool Resources::ReadSettings(SettingsAsset& asset, const std::string& path, const nlohmann::ordered_json& json) {
    // Other exceptions from FromJson pass through to LoadErased, which logs them and answers null.
    try {
        asset.FromJson(json);
    } catch (const nlohmann::json::exception& e) {
        Debug::LogError(fmt::format("settings asset {} has a field of the wrong kind; treated as missing: {}",
                                    (DataFolder::Root() / (path + ".json")).string(), e.what()));
        return false;
    }
    asset.name(LastPart(path));
    return true;
}

std::vector<std::string> Resources::ListSettingsFiles(const std::string& folder) {
    static constexpr std::string_view JSON[] = {".json"};
    return ListFiles(folder, JSON);
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    return Request("unload unused assets: nothing to unload, assets stay loaded until the resources are reset");
}

std::shared_ptr<AsyncOperation> Resources::CollectGarbage() {
    return Request("garbage collection: nothing to collect, memory is freed as soon as it is unused");
}

void Resources::Step() {
    // Taken out first: a completion callback may request the next operation, which then waits for the next Step.
    auto due = std::move(Pending());
    // A moved-from vector is valid but not sure to be empty, so it is cleared before callbacks can
    // add to it.
    Pending().clear();
    for (auto& pending : due) {
        Debug::Log(pending.doneMessage);
        pending.operation->Complete();
    }
}

void Resources::Reset() {
    for (auto& [type, kind] : Kinds()) {
        kind->loaded.clear();
    }
    // Dropped without being completed: a waiter that still holds such an operation does not see it
    // finish through Step.
    Pending().clear();
}

void Resources::ResetAll() {
    Reset();
    for (auto& [type, kind] : Kinds()) {
        kind->added.clear();
        // For a kind without built-in functions these become empty again, which LoadErased and
        // LoadAllErased check for.
        kind->load = kind->builtInLoad;
        kind->list = kind->builtInList;
        kind->customLoader = false;
    }
}

bool Resources::IsEmpty() {
    if (!Pending().empty()) return false;
    for (const auto& [type, kind] : Kinds()) {
        // The flag is needed because two std::function objects cannot be compared to tell an
        // installed loader from the built-in one.
        if (!kind->added.empty() || kind->customLoader) return false;
    }
    return true;
}

}  // namespace platform
