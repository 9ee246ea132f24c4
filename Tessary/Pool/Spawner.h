#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "Tessary/Collections/RingQueue.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"

namespace Tessary {

// Recycles the copies of one template: an idle queue of deactivated copies waiting under the pool, and the list
// of copies in use. Copies are named exactly like the template, so a despawned object finds its spawner again.
// There is no upper bound: an empty queue grows by one copy per request.
class Spawner {
public:
    Spawner() = default;
    explicit Spawner(const platform::Prefab* component, int preloadAmount = 0)
        : component(component), preloadAmount(preloadAmount) {}
    virtual ~Spawner() = default;
    Spawner(const Spawner&) = delete;
    Spawner& operator=(const Spawner&) = delete;

    const platform::Prefab* component = nullptr;  // the template
    int preloadAmount = 0;

    // The template's name, empty without one.
    std::string Name() const { return component != nullptr ? component->name() : std::string(); }

    void Initialize(platform::Transform* parent);
    // A new copy under `holder`, straight into the idle queue; none when there is no template.
    platform::GameObject* Generate(platform::Transform* holder);

    // The oldest idle copy (a new one when none waits), activated at the world origin, as its T. None when the copy
    // it dequeued was destroyed while idle or has no T: that entry has left the queue.
    template <typename T>
    T* Spawn(platform::Transform* holder) {
        for (;;) {
            {
                std::unique_lock guard(queueLock);
                if (!poolQueue.empty()) {
                    platform::WeakRef<platform::GameObject> next = poolQueue.front();
                    poolQueue.pop_front();
                    T* found = next ? next->template GetComponent<T>() : nullptr;
                    if (found == nullptr) return nullptr;
                    pooledList.push_back(next);
                    guard.unlock();
                    next->transform()->position(platform::Vector3(0, 0, 0));
                    next->SetActive(true);
                    return found;
                }
            }
            if (Generate(holder) == nullptr) return nullptr;
        }
    }
    template <typename T>
    T* Spawn() {
        return Spawn<T>(_parent.get(), platform::Vector3(0, 0, 0));
    }
    // As Spawn(holder), then placed under `parent` (the scene's root for none) at `position`, unrotated, unscaled.
    template <typename T>
    T* Spawn(platform::Transform* parent, const platform::Vector3& position) {
        T* found = Spawn<T>(parent);
        if (found != nullptr) Place(found->transform(), parent, position);
        return found;
    }

    virtual void Despawn(platform::Component* component);
    void Despawn(platform::GameObject* object);
    virtual void DespawnAll();
    virtual void DespawnAll(const std::string& name);
    // True unless the component's object waits in the idle queue (also for a copy this spawner never made).
    virtual bool IsSpawned(const platform::Component* component) const;
    virtual bool IsSpawned(const std::string& name) const;

    size_t idleCount() const;
    size_t inUseCount() const;

private:
    static void Place(platform::Transform* copy, platform::Transform* parent, const platform::Vector3& position);
    bool IsIdle(const platform::GameObject* object) const;

    platform::WeakRef<platform::Transform> _parent;
    RingQueue<platform::WeakRef<platform::GameObject>> poolQueue;  // keeps its slots: a warm pool allocates nothing
    std::vector<platform::WeakRef<platform::GameObject>> pooledList;
    mutable std::mutex queueLock;
};

}  // namespace Tessary
