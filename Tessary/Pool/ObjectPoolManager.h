#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "Tessary/Pool/ObjectPool.h"
#include "Tessary/Singleton/Singleton.h"

namespace Tessary {

// The per-type owner of the pool for T, reached as ObjectPoolManager<T>::Instance(). The manager and its pool are
// made unlocked on first use, on the main thread; after that the pool itself may be shared between threads.
template <typename T>
class ObjectPoolManager : public Singleton<ObjectPoolManager<T>> {
public:
    ObjectPoolManager() = default;

    std::unique_ptr<T> Get() { return GetPool().Get(); }
    void Return(std::unique_ptr<T> t) { GetPool().Return(std::move(t)); }

    // The pool stored under T, made and stored on first use.
    ObjectPool<T>& GetPool() {
        auto& slot = pools[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<ObjectPool<T>>();
        return *slot;
    }

private:
    std::map<std::type_index, std::unique_ptr<ObjectPool<T>>> pools;
};

}  // namespace Tessary
