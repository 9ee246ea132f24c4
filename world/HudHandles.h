#pragma once

#include <memory>

namespace platform {
class Transform;
}

// Lets a HUD element go: it is forgotten before it is told to exit, so nothing its exit sets off finds it again.
// Nothing happens when there is none.
template <class T>
void ReleaseHud(std::shared_ptr<T>& element) {
    if (!element) return;
    const std::shared_ptr<T> gone = std::move(element);
    element.reset();
    gone->OnExit();
}

// Shows a HUD element at its holder, spawning it when there is none yet, or lets it go. Answers whether it is shown
// (nothing is when the spawn made none).
template <class T, class Spawn>
bool ToggleHud(std::shared_ptr<T>& element, bool isOn, platform::Transform* holder, Spawn spawn) {
    if (!isOn) {
        ReleaseHud(element);
        return false;
    }
    if (!element) element = spawn();
    if (!element) return false;
    element->Activate(holder);
    return true;
}
