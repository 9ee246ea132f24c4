/*
 * Routes requests to spawners through the name map that Initialize fills; before that, lookups by
 * name miss even for spawners already added. Objects are matched by their game object's name, so a
 * renamed copy no longer reaches its spawner. SpawnList owns the spawners, and the map only points
 * at them.
 */
#include "Tessary/Pool/Pool.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Tessary {

Spawner& Pool::AddSpawner(const platform::Prefab* component, int preloadAmount) {
    SpawnList.push_back(std::make_unique<Spawner>(component, preloadAmount));
    // The list holds pointers, so this reference stays good when later additions make the vector
    // grow.
    return *SpawnList.back();
}

void Pool::Initialize() {
    for (const auto& spawner : SpawnList) {
        const std::string name = spawner->Name();
        // Also makes a repeated call harmless: a spawner already mapped is not preloaded again.
        if (SpawnDic.contains(name)) continue;
        spawner->Initialize(transform());
        SpawnDic[name] = spawner.get();
    }
}

Spawner* Pool::Find(const std::string& name) const {
    const auto it = SpawnDic.find(name);
    return it == SpawnDic.end() ? nullptr : it->second;
}

void Pool::LogMissing(const std::string& name) {
    platform::Debug::LogError("[풀에 오브젝트 프리팹이 등록되어 있는지 확인하세요] Not Find Spawner // Name : " + name);
}

void Pool::Despawn(platform::Component* component) {
    if (component == nullptr || !platform::IsAlive(component)) return;
    if (Spawner* spawner = Find(component->gameObject()->name())) spawner->Despawn(component);
}

void Pool::Despawn(platform::Component*, float) {}

void Pool::DespawnAll() {
    for (const auto& [name, spawner] : SpawnDic) spawner->DespawnAll();
}

void Pool::DespawnAll(const std::string& name) {
    for (const auto& [key, spawner] : SpawnDic) spawner->DespawnAll(name);
}

bool Pool::IsSpawned(const platform::Component* component) const {
    if (component == nullptr || !platform::IsAlive(component)) return false;
    // An unregistered name gives false here, although Spawner::IsSpawned alone would answer true
    // for an object it never made.
    const Spawner* spawner = Find(component->gameObject()->name());
    return spawner != nullptr && spawner->IsSpawned(component);
}

bool Pool::IsSpawned(const std::string& name) const {
    const Spawner* spawner = Find(name);
    return spawner != nullptr && spawner->IsSpawned(name);
}

bool Pool::IsContains(const std::string& name) const { return SpawnDic.contains(name); }

}  // namespace Tessary
