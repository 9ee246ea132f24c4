/*
 * Registers one template builder per pool name and holds the process-wide lists of sources and
 * folders behind them. Sources and folders are added first; EnsureRegistered then runs the sources
 * and registers the pools. The folder list is read inside the builder, not at registration, so a
 * folder added later still counts until the pool is built.
 */
#include "flow/PoolTemplates.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Tessary/Pool/Pool.h"
#include "Tessary/Sound/SoundObject.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/StaticRegistries.h"

namespace {

struct Lent {
    std::vector<PoolTemplates::Source> sources;
    std::vector<std::pair<std::string, std::string>> folders;  // pool name, template folder
};

Lent& Lend() {
    static Lent lent;
    // Enrolled once, on the first call. Both lambdas call Lend again, so they may run only after
    // this initialisation has finished.
    static const bool enrolled =
        (platform::StaticRegistries::Enrol(
             "pool template sources", [] { Lend() = {}; },
             [] { return Lend().sources.empty() && Lend().folders.empty(); }),
         true);
    (void)enrolled;
    return lent;
}

// Looked up on every use: an emptied template registry (a new test) frees the one registered before.
const platform::Prefab& SoundObjectTemplate() {
    static constexpr const char* PATH = "Prefabs/Pool/Items/SoundObject";
    if (const platform::Prefab* found = platform::Prefab::Find(PATH)) return *found;
    return platform::Prefab::Register(PATH, [](platform::GameObject& root) {
        root.AddComponent<platform::AudioSource>();
        root.AddComponent<Tessary::SoundObject>();
    });
}

void AddSpawnersUnder(Tessary::Pool& pool, const std::string& folder) {
    for (const std::string& path : platform::Prefab::PathsUnder(folder)) {
        pool.AddSpawner(platform::Prefab::Find(path));
    }
}

void RegisterPool(const char* name, int soundObjects) {
    const std::string path = std::string(PoolManager::POOL_PATH) + "/" + name;
    // A taken path also makes a second EnsureRegistered register no pool again, though the sources
    // do run again.
    if (platform::Prefab::Find(path) != nullptr) return;
    // The builder captures name as a bare pointer, so the text must outlive the registered
    // template; the PoolName literals do.
    platform::Prefab::Register(path, [name, soundObjects](platform::GameObject& root) {
        auto* pool = root.AddComponent<Tessary::Pool>();
        pool->Name = name;
        // Six pools pass 0 and get no emitter spawner; Pool_SoundObject passes 8.
        if (soundObjects > 0) pool->AddSpawner(&SoundObjectTemplate(), soundObjects);
        // A pool lists the templates registered under its folders when it is built.
        if (std::string(name) == PoolName::UI) AddSpawnersUnder(*pool, PoolTemplates::UI_ITEMS_FOLDER);
        if (std::string(name) == PoolName::UISlot) AddSpawnersUnder(*pool, PoolTemplates::UI_SLOT_FOLDER);
        for (const auto& [poolName, folder] : Lend().folders) {
            if (poolName == name) AddSpawnersUnder(*pool, folder);
        }
    });
}

}  // namespace

void PoolTemplates::AddSource(Source ensureRegistered) {
    std::vector<Source>& sources = Lend().sources;
    // Null is refused here, which lets EnsureRegistered call each source without a check.
    if (ensureRegistered == nullptr || std::find(sources.begin(), sources.end(), ensureRegistered) != sources.end()) {
        return;
    }
    sources.push_back(ensureRegistered);
}

void PoolTemplates::AddFolder(const char* poolName, const char* folder) {
    auto& folders = Lend().folders;
    std::pair<std::string, std::string> entry{poolName, folder};
    // Only an equal pair is dropped, which would otherwise list the folder's templates twice in
    // one pool; the same folder may still serve two pools.
    if (std::find(folders.begin(), folders.end(), entry) == folders.end()) folders.push_back(std::move(entry));
}

void PoolTemplates::EnsureRegistered() {
    // A source may register templates only: copied first, so the list stays put while they run.
    const std::vector<Source> sources = Lend().sources;
    for (Source source : sources) source();
    for (const char* name :
         {PoolName::UI, PoolName::Actor, PoolName::FX, PoolName::SeqObject, PoolName::HUD, PoolName::UISlot}) {
        RegisterPool(name, 0);
    }
    RegisterPool(PoolName::SoundObject, SOUND_OBJECT_PRELOAD);
}
