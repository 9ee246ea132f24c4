/*
 * Keeps listeners under rising ids and calls them from a copy of the list, each in its own try
 * block.
 */
#include "platform/ui/UIEvent.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace platform {

UIEvent::ListenerId UIEvent::AddListener(Listener listener) {
    const ListenerId id = nextId_++;
    // An empty function is not stored, since calling it would throw, but its id is still used up;
    // removing that id later finds nothing.
    if (listener) listeners_.push_back({id, std::move(listener)});
    return id;
}

void UIEvent::RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void UIEvent::RemoveAllListeners() { listeners_.clear(); }

void UIEvent::Invoke(const char* context) const {
    // A snapshot: a listener may change the list (or destroy the element that owns it).
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot) {
        try {
            e.listener();
        } catch (const std::exception& ex) {
            Debug::LogError(fmt::format("A click listener threw: {}", ex.what()), context);
        } catch (...) {
            Debug::LogError("A click listener threw an unknown exception", context);
        }
    }
}

}  // namespace platform
