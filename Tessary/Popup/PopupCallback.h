#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Tessary::UI {

// A popup's confirm, cancel or close callback: none, one or several handlers, run in the order they were added.
// Running it works on a copy of the list, so a handler may replace or clear the callback it was called from.
class PopupCallback {
public:
    using Handler = std::function<void()>;

    PopupCallback() = default;
    PopupCallback(std::nullptr_t) {}
    PopupCallback(Handler handler) { Add(std::move(handler)); }

    // An empty handler adds nothing.
    void Add(Handler handler) {
        if (handler) handlers.push_back(std::move(handler));
    }
    void Clear() { handlers.clear(); }

    bool IsSet() const { return !handlers.empty(); }
    explicit operator bool() const { return IsSet(); }
    size_t Count() const { return handlers.size(); }

    void operator()() const { Invoke(); }
    void Invoke() const {
        if (handlers.empty()) return;
        const std::vector<Handler> running = handlers;
        for (const Handler& handler : running) handler();
    }

private:
    std::vector<Handler> handlers;
};

}  // namespace Tessary::UI
