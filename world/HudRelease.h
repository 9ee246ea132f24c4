#pragma once

#include <memory>

// Lets a HUD element go: it is forgotten before it is told to exit, so nothing its exit sets off finds it again.
// Nothing happens when there is none.
template <class T>
void ReleaseHud(std::shared_ptr<T>& element) {
    if (!element) return;
    const std::shared_ptr<T> gone = std::move(element);
    element.reset();
    gone->OnExit();
}
