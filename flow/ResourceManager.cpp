/*
 * Fills name-keyed maps of prefabs, atlases, skeletons and sprites and answers lookups from them.
 * LoadAll takes atlases and skeletons from the presentation assets when there are some, otherwise
 * from manifest data, and indexes the sprites last because that step walks the atlas map. The
 * prefab and skeleton lookups that take a path load what is missing and cache it; their overloads
 * without one never load. The maps hold raw pointers, and of what they point to only the manifest
 * wrappers are owned here.
 */
#include "flow/ResourceManager.h"

#include "Tessary/Log/LogEx.h"
#include "flow/FlowNeighbours.h"
#include "flow/ISpineTable.h"
#include "flow/ISpriteAtlas.h"
#include "flow/ManifestSkeletonAsset.h"
#include "flow/ManifestSpriteAtlas.h"
#include "platform/engine/Resources.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonManifest.h"

namespace {

constexpr const char* CLONE_MARK = "(Clone)";

// Removes every mark, not just a trailing one: "coin(Clone)(Clone)" becomes "coin".
std::string WithoutClone(std::string name) {
    const std::string mark = CLONE_MARK;
    for (auto at = name.find(mark); at != std::string::npos; at = name.find(mark)) name.erase(at, mark.size());
    return name;
}

// Returns how many items were stored, nulls excluded. A later item of the same name replaces the
// earlier pointer in the cache.
template <typename T>
int AddAll(const std::vector<const T*>& found, const std::string& folder, std::map<std::string, const T*>& cache) {
    int added = 0;
    for (const T* item : found) {
        if (item == nullptr) {
            LogEx::E(Log::Resources, "Check Resource Folder Name : " + folder);
            continue;
        }
        cache[item->name()] = item;
        ++added;
    }
    return added;
}

// "Spine" and "Spine/" both give "Spine/"; an empty path gives "/".
std::string AddSlash(const std::string& path) { return !path.empty() && path.back() == '/' ? path : path + "/"; }

}  // namespace

ResourceManager::ResourceManager() = default;
ResourceManager::~ResourceManager() = default;

void ResourceManager::LoadAll() {
    AddAll(platform::Resources::LoadAll<platform::Prefab>("Prefabs"), "Prefabs", _prefabs);
    if (const IPresentationAssets* assets = FlowNeighbours::presentationAssets()) {
        AddAll(assets->LoadAllAtlases("Atlas"), "Atlas", _atlas);
        AddAll(assets->LoadAllSkeletons("Spine"), "Spine", _skeletons);
    } else {
        platform::SkeletonManifest::Install();
        std::vector<const ISkeletonAsset*> found;
        for (const platform::SkeletonData* data : platform::Resources::LoadAll<platform::SkeletonData>("Spine")) {
            if (data == nullptr) {
                // The null is passed on so that AddAll logs it together with the folder.
                found.push_back(nullptr);
                continue;
            }
            // The vector owns the wrapper. When it grows it moves the unique_ptr and not the
            // object, so the pointers already put in the cache stay valid.
            found.push_back(_manifestSkeletons.emplace_back(std::make_unique<ManifestSkeletonAsset>(*data)).get());
        }
        AddAll(found, "Spine", _skeletons);
        // Without atlases of its own the program's sprites are the manifest's placeholders.
        if (_atlas.empty()) {
            _manifestAtlas = std::make_unique<ManifestSpriteAtlas>();
            _atlas[_manifestAtlas->name()] = _manifestAtlas.get();
        }
    }
    LoadSpriteFromAtlas();
}

void ResourceManager::LoadSpriteFromAtlas() {
    for (const auto& [name, atlas] : _atlas) LoadSprite(*atlas);
}

void ResourceManager::LoadSprite(const ISpriteAtlas& atlas) {
    for (const ISprite* sprite : atlas.GetSprites()) {
        if (sprite == nullptr) continue;
        const std::string name = WithoutClone(sprite->name());
        // emplace keeps the sprite that came first. Atlases are visited in name order, so for a
        // sprite found in atlases "A" and "B" the one from "A" stays and the other is logged.
        if (!_sprites.emplace(name, sprite).second) {
            LogEx::E(Log::Resources, "중복된 이름의 Sprite가 있습니다 " + name);
        }
    }
}

const ISprite* ResourceManager::GetSprite(const std::string& name) const {
    if (const auto it = _sprites.find(name); it != _sprites.end()) return it->second;
    // Logged once a name; with the manifest as the atlas the name draws the missing-art look.
    if (_missingSprites.insert(name).second) LogEx::E(Log::to, "로드 되지 않은 Sprite 입니다 " + name);
    // Null unless LoadAll fell back to the manifest atlas, so callers must be ready for null.
    return _manifestAtlas ? ManifestSpriteAtlas::Missing(name) : nullptr;
}

const platform::Prefab* ResourceManager::GetPrefab(const std::string& name) const {
    if (const auto it = _prefabs.find(name); it != _prefabs.end()) return it->second;
    LogEx::E(Log::Resources, "로드 되어있지 않은 프리팹 " + name);
    return nullptr;
}

// The cache key is the name without its path: once "Box" has come from one folder, asking for
// "Box" in another returns the same prefab. A failed load is not remembered, so the next call
// tries and logs again.
const platform::Prefab* ResourceManager::GetPrefab(const std::string& name, const std::string& path) {
    if (const auto it = _prefabs.find(name); it != _prefabs.end()) return it->second;
    const platform::Prefab* prefab = platform::Resources::Load<platform::Prefab>(AddSlash(path) + name);
    if (prefab == nullptr) {
        LogEx::E(Log::to, "ResourceLoad Fail! " + name);
        return nullptr;
    }
    _prefabs[name] = prefab;
    return prefab;
}

// Counts what the engine's resources hold under the folder, whether or not it is in the cache.
size_t ResourceManager::GetResouceCountPrefab(const std::string& folder) const {
    return platform::Resources::Count<platform::Prefab>(folder);
}

const ISkeletonAsset* ResourceManager::GetSpineSkeletonAssetData(const std::string& name, const std::string& path) {
    if (const auto it = _skeletons.find(name); it != _skeletons.end()) return it->second;
    const IPresentationAssets* assets = FlowNeighbours::presentationAssets();
    // Both sources get the full path: "Spine/Pet" and "Cat" ask for "Spine/Pet/Cat". The cache
    // still uses the name alone.
    const ISkeletonAsset* loaded =
        assets != nullptr ? assets->LoadSkeleton(AddSlash(path) + name) : FromManifest(AddSlash(path) + name);
    if (loaded == nullptr) {
        LogEx::E(Log::to, "ResourceLoad Fail! " + name);
        return nullptr;
    }
    _skeletons[name] = loaded;
    return loaded;
}

// A miss is silent here, unlike the overload with a path, which tries to load and logs a failure.
const ISkeletonAsset* ResourceManager::GetSpineSkeletonAssetData(const std::string& name) const {
    const auto it = _skeletons.find(name);
    return it == _skeletons.end() ? nullptr : it->second;
}

const ISkeletonAsset* ResourceManager::GetSpineAssetWithSpineTableKey(const std::string& key) {
    const ISpineTable* table = FlowNeighbours::spineTable();
    if (table == nullptr) {
        LogEx::E(Log::Resources, "no Spine table is registered; the skeleton of " + key + " is not loaded");
        return nullptr;
    }
    const std::optional<ISpineTable::Skeleton> skeleton = table->SkeletonOf(key);
    return skeleton ? GetSpineSkeletonAssetData(skeleton->name, skeleton->path) : nullptr;
}

// Each successful call adds another wrapper that lives as long as the manager. The caller looks in
// the cache first, which keeps repeated requests from adding more.
const ISkeletonAsset* ResourceManager::FromManifest(const std::string& path) {
    const platform::SkeletonData* data = platform::SkeletonManifest::LoadSkeleton(path);
    if (data == nullptr) return nullptr;
    return _manifestSkeletons.emplace_back(std::make_unique<ManifestSkeletonAsset>(*data)).get();
}
