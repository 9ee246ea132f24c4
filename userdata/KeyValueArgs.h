#pragma once

#include <type_traits>
#include <utility>

namespace UserData {

// Picks the containers' constructor that takes alternating keys and values: (KEY_VALUE_ARGS, "a", 1, "b", 2).
// An odd last argument is ignored; a repeated key is an error.
struct KeyValueArgs {
    template <typename Dict>
    static void Fill(Dict&) {}
    template <typename Dict, typename Last>
    static void Fill(Dict&, Last&&) {}
    template <typename Dict, typename Key, typename Value, typename... Rest>
    static void Fill(Dict& dict, Key&& key, Value&& value, Rest&&... rest) {
        static_assert(std::is_constructible_v<typename Dict::key_type, Key>, "a key of the wrong type");
        static_assert(std::is_constructible_v<typename Dict::mapped_type, Value>, "a value of the wrong type");
        dict.Add(typename Dict::key_type(std::forward<Key>(key)), typename Dict::mapped_type(std::forward<Value>(value)));
        Fill(dict, std::forward<Rest>(rest)...);
    }
};
inline constexpr KeyValueArgs KEY_VALUE_ARGS{};

}  // namespace UserData
