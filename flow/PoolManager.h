#pragma once

#include <map>
#include <string>

#include "Tessary/Pool/Pool.h"
#include "Tessary/Singleton/MonoSingletonWithCreateDontDestory.h"
#include "flow/PoolName.h"
#include "platform/engine/WeakRef.h"

// Owns the game's seven named object pools, built from the pool templates in "Prefabs/Pool" at the title and kept
// under the manager for the whole run. Leaving a world returns the live copies of the UI, effect and reward-object
// pools; the others keep theirs.
class PoolManager : public Tessary::MonoSingletonWithCreateDontDestory<PoolManager> {
public:
    static constexpr const char* POOL_PATH = "Prefabs/Pool";

    // Builds the seven pools, in their fixed order.
    void Initialize();
    // One pool from its template. A template without a pool component (or no template at all) is logged and
    // gives an empty pool of that name, so its users find nothing to spawn instead of failing later.
    void InitializePool(const std::string& name);

    // The pool of that name; none (logged) before it was built.
    Tessary::Pool* GetPool(const std::string& name) const;
    Tessary::Pool* UIPool() const { return GetPool(PoolName::UI); }
    Tessary::Pool* ActorPool() const { return GetPool(PoolName::Actor); }
    Tessary::Pool* FxPool() const { return GetPool(PoolName::FX); }
    Tessary::Pool* RewardObjPool() const { return GetPool(PoolName::SeqObject); }
    Tessary::Pool* HUDPool() const { return GetPool(PoolName::HUD); }
    Tessary::Pool* UISlotPool() const { return GetPool(PoolName::UISlot); }
    Tessary::Pool* SoundObject() const { return GetPool(PoolName::SoundObject); }

    template <typename T>
    static T* Spawn(const std::string& templateName, const std::string& poolName, platform::Transform* parent) {
        Tessary::Pool* pool = Instance()->GetPool(poolName);
        return pool != nullptr ? pool->Spawn<T>(templateName, parent) : nullptr;
    }
    static void Despawn(const std::string& poolName, platform::Component* component);
    static void DespawnAll(const std::string& poolName);
    // Leaving a world or the mini-game: the UI, effect and reward-object pools take back their live copies.
    static void OnExit();

    const std::map<std::string, platform::WeakRef<Tessary::Pool>>& pools() const { return pools_; }

private:
    std::map<std::string, platform::WeakRef<Tessary::Pool>> pools_;
};
