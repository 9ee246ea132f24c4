#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/SettingsAsset.h"
#include "platform/engine/TextAsset.h"

namespace platform {

class Prefab;

// Assets by resource path ("UI/Popup/UIPopSettings", "tessary_version"), one registry per asset type.
//   - Text assets are files of the data folder: data/<path> with one of TextAsset::EXTENSIONS.
//   - Settings assets (types derived from SettingsAsset) are JSON objects in data/<path>.json.
//   - Templates (Prefab) are the ones registered with Prefab::Register; Load<Prefab> answers a const Prefab*.
//   - Any other kind (sprite atlases, skeleton data, audio clips) is a named entry its subsystem adds, or comes
//     from a loader its subsystem installs.
// A loaded asset is kept and the same object handed out again; a miss answers null, never throws, logs nothing
// (the caller knows what a miss means) and is tried again on the next load. The registry owns every asset: callers
// hold plain pointers, valid until Reset. Main thread only.
class Resources {
public:
    template <typename T>
    using Loader = std::function<std::unique_ptr<T>(const std::string& path)>;
    // Resource paths of the assets in a folder and below it.
    using Lister = std::function<std::vector<std::string>(const std::string& folder)>;

    template <typename T>
    static auto Load(std::string_view path) {
        if constexpr (std::is_same_v<T, Prefab>) {
            return FindPrefab(path);
        } else {
            return static_cast<T*>(LoadErased(KindOf<T>(), path));
        }
    }

    // Every asset of type T in `folder` and its subfolders ("" is the whole data folder), ordered by path.
    template <typename T>
    static auto LoadAll(std::string_view folder) {
        if constexpr (std::is_same_v<T, Prefab>) {
            return FindPrefabs(folder);
        } else {
            std::vector<T*> assets;
            for (void* asset : LoadAllErased(KindOf<T>(), folder)) {
                assets.push_back(static_cast<T*>(asset));
            }
            return assets;
        }
    }

    // How many assets of type T the folder holds (they are loaded to be counted).
    template <typename T>
    static size_t Count(std::string_view folder) {
        return LoadAll<T>(folder).size();
    }

    // Registers a named entry; it replaces an entry or a loaded asset at the same path. Null when the path is not
    // a valid resource path.
    template <typename T>
    static T* Add(std::string_view path, std::unique_ptr<T> asset) {
        return static_cast<T*>(AddErased(KindOf<T>(), path, std::shared_ptr<void>(std::move(asset))));
    }
    template <typename T>
    static bool Remove(std::string_view path) {
        return RemoveErased(KindOf<T>(), path);
    }

    // Installs where assets of T come from when no entry was added; replaces the previous loader.
    template <typename T>
    static void SetLoader(Loader<T> load, Lister list) {
        Kind& kind = KindOf<T>();
        kind.load = [load = std::move(load)](const std::string& path) -> std::shared_ptr<void> {
            return std::shared_ptr<void>(load(path));
        };
        kind.list = std::move(list);
        kind.customLoader = true;
    }

    // Frees assets nothing refers to. Assets here live until Reset, so there is never anything to free: the
    // operation finishes at the next Step and logs that it had nothing to do.
    [[nodiscard]] static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    // The same for a forced collection of unreferenced memory, which C++ does not have.
    [[nodiscard]] static std::shared_ptr<AsyncOperation> CollectGarbage();
    // Once per frame, at the engine-services stage of the engine current when the operation was asked for:
    // finishes the operations requested before it, so a waiter that checks once per frame sees them done in the
    // next frame.
    static void Step();

    // Forgets every loaded file asset and pending operation; added entries and installed loaders stay, as
    // registrations do. Assets outlive engines: only this (and ResetAll) frees them.
    static void Reset();
    // Reset, and also drops added entries and installed loaders (tests).
    static void ResetAll();
    // Nothing added, pending or installed. Assets loaded from the data folder are a cache of files and point at
    // nothing else, so they do not count.
    static bool IsEmpty();

    // "a\\b//c/" -> "a/b/c". Nothing for a path with "." or ".." parts (it could leave the data folder).
    static std::optional<std::string> NormalizePath(std::string_view path);

private:
    struct Kind {
        std::function<std::shared_ptr<void>(const std::string&)> load;
        Lister list;
        std::function<std::shared_ptr<void>(const std::string&)> builtInLoad;
        Lister builtInList;
        std::map<std::string, std::shared_ptr<void>, std::less<>> loaded;
        std::map<std::string, std::shared_ptr<void>, std::less<>> added;
        bool customLoader = false;
    };

    template <typename T>
    static Kind& KindOf() {
        static_assert(!std::is_const_v<T> && !std::is_reference_v<T>, "load assets by their plain type");
        static_assert(!std::is_same_v<T, Prefab>, "templates are registered with Prefab::Register");
        auto& kinds = Kinds();
        auto it = kinds.find(typeid(T));
        if (it == kinds.end()) {
            auto kind = std::make_unique<Kind>();
            if constexpr (std::is_same_v<T, TextAsset>) {
                kind->builtInLoad = [](const std::string& path) { return std::shared_ptr<void>(LoadTextFile(path)); };
                kind->builtInList = [](const std::string& folder) { return ListTextFiles(folder); };
            } else if constexpr (std::is_base_of_v<SettingsAsset, T>) {
                kind->builtInLoad = [](const std::string& path) -> std::shared_ptr<void> {
                    std::unique_ptr<T> asset;
                    const bool read = ReadSettingsFile(path, [&asset]() -> SettingsAsset& {
                        asset = std::make_unique<T>();
                        return *asset;
                    });
                    if (!read) {
                        return nullptr;
                    }
                    return std::shared_ptr<void>(std::move(asset));
                };
                kind->builtInList = [](const std::string& folder) { return ListSettingsFiles(folder); };
            }
            kind->load = kind->builtInLoad;
            kind->list = kind->builtInList;
            it = kinds.emplace(typeid(T), std::move(kind)).first;
        }
        return *it->second;
    }

    static constexpr std::string_view FRAME_SYSTEM = "Resources";
    // Adds Step to the current engine's frame, once per engine.
    static void Attach();
    static std::shared_ptr<AsyncOperation> Request(std::string doneMessage);

    static const Prefab* FindPrefab(std::string_view path);
    static std::vector<const Prefab*> FindPrefabs(std::string_view folder);

    static std::map<std::type_index, std::unique_ptr<Kind>>& Kinds();
    static void* LoadErased(Kind& kind, std::string_view path);
    static std::vector<void*> LoadAllErased(Kind& kind, std::string_view folder);
    static void* AddErased(Kind& kind, std::string_view path, std::shared_ptr<void> asset);
    static bool RemoveErased(Kind& kind, std::string_view path);

    static std::unique_ptr<TextAsset> LoadTextFile(const std::string& path);
    static std::vector<std::string> ListTextFiles(const std::string& folder);
    // data/<path>.json as an object; nothing when missing, logged when broken or not an object.
    static std::optional<nlohmann::ordered_json> ReadSettingsJson(const std::string& path);
    // FromJson with its JSON errors caught and logged; names the asset after the path's last part.
    static bool ReadSettings(SettingsAsset& asset, const std::string& path, const nlohmann::ordered_json& json);
    // Both of the above, with the asset made only once its file reads as an object; false when it does not load.
    // Here rather than in the template so that this header needs no more of nlohmann-json than its names.
    static bool ReadSettingsFile(const std::string& path, const std::function<SettingsAsset&()>& make);
    static std::vector<std::string> ListSettingsFiles(const std::string& folder);
};

}  // namespace platform
