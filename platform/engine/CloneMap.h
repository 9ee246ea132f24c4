#pragma once

#include <unordered_map>

#include "platform/engine/WeakRef.h"

namespace platform {

class Object;

// While a scene object is copied: which original became which copy. A copied component that points at objects
// inside the copied hierarchy overrides Component::RemapReferences and asks the map for their copies; pointers to
// anything outside the copy answer themselves.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { copies_[original] = copy; }

    template <class T>
    T* Map(T* original) const {
        const auto it = copies_.find(original);
        return it == copies_.end() ? original : dynamic_cast<T*>(it->second);
    }
    template <class T>
    WeakRef<T> Map(const WeakRef<T>& original) const {
        return WeakRef<T>(Map(original.get()));
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace platform
