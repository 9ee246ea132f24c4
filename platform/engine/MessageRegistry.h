#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;

// Named handlers per component type, for by-name messages (GameObject::SendMessage / BroadcastMessage).
// A handler registered for a base class also answers for its subclasses.
//   MessageRegistry::Register<Door>("Open", [](Door& d, const std::any&) { d.Open(); });
class MessageRegistry {
public:
    using Handler = std::function<void(Component&, const std::any&)>;

    template <class T, class F>
    static void Register(std::string name, F&& handler) {
        Add(
            std::move(name), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
            [fn = std::function<void(T&, const std::any&)>(std::forward<F>(handler))](
                Component& c, const std::any& value) { fn(dynamic_cast<T&>(c), value); });
    }

    // Calls every handler of `name` that fits `component`; answers whether any did.
    static bool Deliver(Component& component, std::string_view name, const std::any& value);
    static void Clear();
    static bool IsEmpty();

private:
    static void Add(std::string name, bool (*fits)(const Component&), Handler handler);
};

}  // namespace platform
