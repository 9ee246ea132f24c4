/*
 * Moves copies between the idle queue and the in-use list. Generate sends a new copy through
 * Despawn, so it starts out idle; Spawn takes from the front of the queue and Despawn adds at the
 * back. Initialize comes first, because it sets the parent under which idle copies wait.
 */
#include "Tessary/Pool/Spawner.h"

#include <algorithm>

#include "Tessary/Pool/IPooler.h"
#include "Tessary/Util/TransformExtensions.h"
#include "platform/engine/Quaternion.h"

namespace Tessary {

void Spawner::Initialize(platform::Transform* parent) {
    // Set before the loop, since Generate ends in Despawn, which moves the copy under _parent.
    _parent = parent;
    for (int i = 0; i < preloadAmount; ++i) {
        platform::GameObject* copy = Generate(parent);
        if (copy == nullptr) continue;
        copy->transform()->SetParent(parent, false);
        // Despawn keeps the world place of a copy that is not a UI rectangle, so its local values
        // are reset here.
        copy->transform()->localPosition(platform::Vector3(0, 0, 0));
        copy->transform()->localRotation(platform::Quaternion::identity());
        copy->transform()->localScale(platform::Vector3(1, 1, 1));
    }
}

platform::GameObject* Spawner::Generate(platform::Transform* holder) {
    if (component == nullptr) return nullptr;
    platform::GameObject* copy = platform::Object::Instantiate(*component, holder);
    if (copy == nullptr) return nullptr;
    copy->name(component->name());
    for (platform::Component* c : copy->GetComponents<platform::Component>()) {
        if (auto* pooler = dynamic_cast<IPooler*>(c)) pooler->OnGenerate();
    }
    // Queues the new copy; the loop in Spawn relies on finding it there on its next pass.
    Despawn(copy);
    return copy;
}

// Takes no lock itself: the caller must hold queueLock.
bool Spawner::IsIdle(const platform::GameObject* object) const {
    return std::any_of(poolQueue.begin(), poolQueue.end(), [&](const auto& w) { return w.get() == object; });
}

void Spawner::Despawn(platform::Component* component) {
    if (component == nullptr || !platform::IsAlive(component)) return;
    Despawn(component->gameObject());
}

void Spawner::Despawn(platform::GameObject* object) {
    if (object == nullptr || !platform::IsAlive(object)) return;
    {
        std::lock_guard guard(queueLock);
        // A copy queued twice could be handed to two callers.
        if (IsIdle(object)) return;
    }
    object->SetActive(false);
    // UI rectangles keep their layout values; everything else keeps its place in the world.
    platform::Transform* trans = object->transform();
    trans->SetParent(_parent.get(), !TransformExtensions::IsRectTransform(trans));
    std::lock_guard guard(queueLock);
    poolQueue.emplace_back(object);
    // Sweeps out entries whose object is gone as well as this one.
    std::erase_if(pooledList, [&](const auto& w) { return w.get() == object || !w; });
}

void Spawner::DespawnAll() {
    // Despawn erases from pooledList, so the loop walks a copy. Going newest first, copies spawned
    // as A, B, C queue up as C, B, A.
    const auto inUse = pooledList;
    for (auto it = inUse.rbegin(); it != inUse.rend(); ++it) {
        if (*it) Despawn(it->get());
    }
    pooledList.clear();
}

void Spawner::DespawnAll(const std::string& name) {
    if (!IsSpawned(name)) return;
    const auto inUse = pooledList;
    for (auto it = inUse.rbegin(); it != inUse.rend(); ++it) {
        if (*it && (*it)->name() == name) Despawn(it->get());
    }
}

bool Spawner::IsSpawned(const platform::Component* component) const {
    std::lock_guard guard(queueLock);
    return component == nullptr || !IsIdle(component->gameObject());
}

bool Spawner::IsSpawned(const std::string& name) const {
    return std::any_of(pooledList.begin(), pooledList.end(), [&](const auto& w) { return w && w->name() == name; });
}

size_t Spawner::idleCount() const {
    std::lock_guard guard(queueLock);
    return poolQueue.size();
}

size_t Spawner::inUseCount() const { return pooledList.size(); }

void Spawner::Place(platform::Transform* copy, platform::Transform* parent, const platform::Vector3& position) {
    // Parent first: the local values below are relative to it, and keeping the world place would
    // recompute any set earlier.
    copy->SetParent(parent, true);
    copy->localPosition(position);
    copy->localRotation(platform::Quaternion::identity());
    copy->localScale(platform::Vector3(1, 1, 1));
}

}  // namespace Tessary
