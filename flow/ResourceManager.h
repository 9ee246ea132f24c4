#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Tessary/Pool/Pool.h"
#include "core/SingletonMono.h"
#include "flow/ManifestSkeletonAsset.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"

class ISprite;
class ISpriteAtlas;
class ISkeletonAsset;
class ManifestSpriteAtlas;

// Everything the game shows, loaded once at the title into name-keyed caches: object templates, sprite atlases
// (with every sprite indexed by name) and skeletal-animation data; lookups during play are map reads. A missing
// template or skeleton can still be loaded from a given folder on demand. The caches only grow. Skeletons come from
// the registered presentation assets, or, while none are registered, from the engine's skeleton manifest.
class ResourceManager : public SingletonMono<ResourceManager> {
public:
    static constexpr const char* PATH_PREFAB = "Prefabs/";
    static constexpr const char* PATH_PREFAB_Factory = "Prefabs/Factory/";

    ResourceManager();
    ~ResourceManager() override;

    void LoadAll();
    void LoadSpriteFromAtlas();
    void LoadSprite(const ISpriteAtlas& atlas);

    const ISprite* GetSprite(const std::string& name) const;
    const platform::Prefab* GetPrefab(const std::string& name) const;
    const platform::Prefab* GetPrefab(const std::string& name, const std::string& path);

    // A new copy of the template under `parent`, as its T (none when the template or the T is missing).
    template <typename T>
    T* GetInstance(const std::string& name, const std::string& path, platform::Transform* parent) {
        const platform::Prefab* prefab = GetPrefab(name, path);
        if (prefab == nullptr) return nullptr;
        return platform::Object::Instantiate<T>(*prefab, parent);
    }
    // From the pool when it has a spawner of the name, else a new copy.
    template <typename T>
    T* GetInstance(Tessary::Pool* pool, const std::string& name, const std::string& path, platform::Transform* parent) {
        if (pool != nullptr && pool->IsContains(name)) return pool->Spawn<T>(name, parent);
        return GetInstance<T>(name, path, parent);
    }

    size_t GetResouceCountPrefab(const std::string& folder) const;

    const ISkeletonAsset* GetSpineSkeletonAssetData(const std::string& name, const std::string& path);
    const ISkeletonAsset* GetSpineSkeletonAssetData(const std::string& name) const;
    // The skeleton a Spine table row names: its skeletonAssetDataName under its path, loaded once and cached. The
    // key's row is read through FlowNeighbours::spineTable: a key without a row answers none (the table has logged
    // the miss), and so does every key while no table is registered (logged).
    const ISkeletonAsset* GetSpineAssetWithSpineTableKey(const std::string& key);
    template <class SpineRow>
    const ISkeletonAsset* GetSpineAssetWithSpineTable(const SpineRow& row) {
        return GetSpineSkeletonAssetData(row.skeletonAssetDataName(), row.path());
    }

    const std::map<std::string, const platform::Prefab*>& prefabs() const { return _prefabs; }
    const std::map<std::string, const ISprite*>& sprites() const { return _sprites; }

private:
    std::map<std::string, const platform::Prefab*> _prefabs;
    std::map<std::string, const ISpriteAtlas*> _atlas;
    std::map<std::string, const ISkeletonAsset*> _skeletons;
    std::map<std::string, const ISprite*> _sprites;
    // The manifest's skeletons as the cache holds them (the engine's resources own their data).
    std::vector<std::unique_ptr<ManifestSkeletonAsset>> _manifestSkeletons;
    // The sprite manifest as the atlas, while the program registers none.
    std::unique_ptr<ManifestSpriteAtlas> _manifestAtlas;
    mutable std::set<std::string> _missingSprites;

    const ISkeletonAsset* FromManifest(const std::string& path);
};
