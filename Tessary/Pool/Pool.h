#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Tessary/Pool/Spawner.h"
#include "platform/engine/Component.h"

namespace Tessary {

// A named set of spawners, one per object template, living on a pool object that the game loads as a template
// and registers by Name. Copies go back to the spawner named like their object.
class Pool : public platform::Component {
public:
    Pool() : platform::Component(false) {}

    std::string Name;
    std::vector<std::unique_ptr<Spawner>> SpawnList;  // authored, in order
    std::map<std::string, Spawner*> SpawnDic;         // filled by Initialize

    // Adds an authored spawner (what a pool template's builder does).
    Spawner& AddSpawner(const platform::Prefab* component, int preloadAmount = 0);

    // Registers each spawner once by name, in list order, and preloads its copies under the pool; a later spawner
    // of a name already registered is left out.
    void Initialize();

    template <typename T>
    T* Spawn(const std::string& name) {
        Spawner* spawner = Find(name);
        return spawner != nullptr ? spawner->Spawn<T>() : nullptr;
    }
    template <typename T>
    T* Spawn(const std::string& name, platform::Transform* parent) {
        return Spawn<T>(name, parent, platform::Vector3(0, 0, 0));
    }
    template <typename T>
    T* Spawn(const std::string& name, platform::Transform* parent, const platform::Vector3& position) {
        if (name.empty()) return nullptr;
        Spawner* spawner = Find(name);
        if (spawner == nullptr) {
            LogMissing(name);
            return nullptr;
        }
        return spawner->Spawn<T>(parent, position);
    }

    void Despawn(platform::Component* component);
    void Despawn(platform::Component* component, float duration);
    void DespawnAll();
    void DespawnAll(const std::string& name);
    bool IsSpawned(const platform::Component* component) const;
    bool IsSpawned(const std::string& name) const;
    bool IsContains(const std::string& name) const;

private:
    Spawner* Find(const std::string& name) const;
    static void LogMissing(const std::string& name);
};

}  // namespace Tessary
