#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"

namespace platform {

// An enum-keyed event channel: listeners subscribe to one value of E and run, in the order added, when that value
// is broadcast. Listeners added or removed during a broadcast take effect from the next one. Main thread only.
template <typename E>
class EventChannel {
public:
    using Listener = std::function<void()>;
    using ListenerId = uint64_t;

    ListenerId AddListener(E event, Listener listener) {
        const ListenerId id = next_++;
        listeners_.push_back({id, event, std::move(listener)});
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void Broadcast(E event) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) {
            if (e.event != event) continue;
            try {
                e.listener();
            } catch (const std::exception& ex) {
                Debug::LogError(std::string("event listener threw: ") + ex.what());
            }
        }
    }
    size_t listenerCount() const { return listeners_.size(); }
    void Clear() { listeners_.clear(); }

private:
    struct Entry {
        ListenerId id;
        E event;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    ListenerId next_ = 1;
};

}  // namespace platform
