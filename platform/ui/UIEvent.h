#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// A list of listeners that a UI element calls (a button's clicks). Listeners run in the order added; one added
// or removed while the list runs takes effect from the next call. What a listener throws is logged with the
// owner's name and the others still run.
class UIEvent {
public:
    using Listener = std::function<void()>;
    using ListenerId = uint64_t;

    ListenerId AddListener(Listener listener);
    void RemoveListener(ListenerId id);
    void RemoveAllListeners();
    size_t listenerCount() const { return listeners_.size(); }

    // `context` names the element in a log line about a listener that threw.
    void Invoke(const char* context = "") const;

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace platform
