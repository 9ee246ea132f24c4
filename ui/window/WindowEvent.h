#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A list of handlers that may be added to or removed from during their own delivery: a delivery walks the
// handlers present when it began, skipping any removed since; one added meanwhile hears the next delivery.
template <class... Args>
class WindowEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Id = uint64_t;

    Id Add(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{++_nextId, std::move(handler), false});
        _entries.push_back(entry);
        return entry->id;
    }

    void Remove(Id id) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if ((*it)->id != id) continue;
            (*it)->removed = true;
            _entries.erase(it);
            return;
        }
    }

    void Clear() {
        for (auto& entry : _entries) entry->removed = true;
        _entries.clear();
    }

    size_t count() const { return _entries.size(); }

    void Invoke(Args... args) const {
        const auto snapshot = _entries;
        for (const auto& entry : snapshot) {
            if (!entry->removed && entry->handler) entry->handler(args...);
        }
    }

private:
    struct Entry {
        Id id;
        Handler handler;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> _entries;
    Id _nextId = 0;
};
