#pragma once

#include "platform/engine/WeakRef.h"

namespace UI {

// A view's hold on a pooled HUD element: it reaches the element only until the element's exit, after which the
// pool may hand the same copy to someone else.
template <class T>
class HudLease {
public:
    explicit HudLease(T* element) : _element(element), _exits(element != nullptr ? element->exits() : 0) {}

    T* get() const {
        T* element = _element.get();
        return element != nullptr && element->exits() == _exits ? element : nullptr;
    }

private:
    platform::WeakRef<T> _element;
    unsigned _exits;
};

}  // namespace UI
