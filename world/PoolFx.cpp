/*
 * Spawns effects from the FX pool by name and returns null for a name the pool lacks, which it
 * logs on the first miss.
 */
#include "world/PoolFx.h"

#include <set>

#include "Tessary/Log/LogEx.h"
#include "flow/PoolManager.h"
#include "platform/engine/Engine.h"
#include "world/ParticleFx.h"

namespace {

// Names already reported, for the current engine only.
bool FirstMiss(const std::string& name) {
    static uint64_t serial = 0;
    static std::set<std::string> reported;
    const uint64_t current = platform::Engine::Get().serial();
    // The set is static and outlives an engine, so a changed serial empties it and misses are
    // reported anew.
    if (serial != current) {
        serial = current;
        reported.clear();
    }
    return reported.insert(name).second;
}

}  // namespace

ParticleFx* PoolFx::Spawn(const std::string& name, platform::Transform* holder) {
    Tessary::Pool* pool = PoolManager::Instance()->FxPool();
    if (pool == nullptr || !pool->IsContains(name)) {
        if (FirstMiss(name)) LogEx::E(Log::Pool, "Pool_Fx has no effect " + name);
        return nullptr;
    }
    return pool->Spawn<ParticleFx>(name, holder);
}
