/*
 * Builds the named pools and reaches them by name. Initialize registers the templates, then
 * InitializePool copies each one or makes a bare pool, places it under the manager and records it
 * weakly. Despawn and DespawnAll go through GetPool, so an unknown name is logged and otherwise
 * ignored.
 */
#include "flow/PoolManager.h"

#include "Tessary/Log/LogEx.h"
#include "flow/PoolTemplates.h"
#include "flow/ResourceManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"

void PoolManager::Initialize() {
    PoolTemplates::EnsureRegistered();
    for (const char* name : {PoolName::UI, PoolName::Actor, PoolName::FX, PoolName::SeqObject, PoolName::HUD,
                             PoolName::UISlot, PoolName::SoundObject}) {
        InitializePool(name);
    }
}

void PoolManager::InitializePool(const std::string& name) {
    Tessary::Pool* pool = nullptr;
    ResourceManager* resources = ResourceManager::In();
    if (const platform::Prefab* prefab = resources != nullptr ? resources->GetPrefab(name, POOL_PATH) : nullptr) {
        platform::GameObject* copy = platform::Object::Instantiate(*prefab, nullptr);
        pool = copy->GetComponent<Tessary::Pool>();
        // The faulty copy is destroyed and pool stays null, so the bare pool below takes its
        // place.
        if (pool == nullptr) {
            LogEx::E(Log::Pool, "Pool template without a pool component : " + name);
            platform::Object::Destroy(copy);
        }
    }
    if (pool == nullptr) {
        pool = platform::GameObject::Create(name)->AddComponent<Tessary::Pool>();
        // Set by hand because the map below is keyed by the pool's own Name.
        pool->Name = name;
    } else {
        pool->Initialize();
    }
    platform::Transform* t = pool->transform();
    // Clears any offset, rotation or scale the template carried.
    t->SetParent(transform(), false);
    t->localPosition(platform::Vector3(0, 0, 0));
    t->localRotation(platform::Quaternion::identity());
    t->localScale(platform::Vector3(1, 1, 1));
    // A template whose pool bears another name is found under that one, not the argument; a
    // repeated name replaces the earlier entry.
    pools_[pool->Name] = platform::WeakRef<Tessary::Pool>(pool);
}

Tessary::Pool* PoolManager::GetPool(const std::string& name) const {
    const auto it = pools_.find(name);
    // An entry can outlast its pool, so an emptied reference counts as missing.
    if (it == pools_.end() || !it->second) {
        LogEx::E(Log::Pool, "No pool named " + name);
        return nullptr;
    }
    return it->second.get();
}

void PoolManager::Despawn(const std::string& poolName, platform::Component* component) {
    if (Tessary::Pool* pool = Instance()->GetPool(poolName)) pool->Despawn(component);
}

void PoolManager::DespawnAll(const std::string& poolName) {
    if (Tessary::Pool* pool = Instance()->GetPool(poolName)) pool->DespawnAll();
}

void PoolManager::OnExit() {
    // The Actor, HUD, UISlot and SoundObject pools are not emptied here.
    DespawnAll(PoolName::UI);
    DespawnAll(PoolName::FX);
    DespawnAll(PoolName::SeqObject);
}
