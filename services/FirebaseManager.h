#pragma once

#include <optional>
#include <string>
#include <type_traits>

// The analytics and remote-configuration service as the game reads its configuration. For now the typed read
// of an entry: its text, or a record parsed from it.
class FirebaseManager {
public:
    // The entry's text for std::string; for a record type, T::FromJsonText(text) (an optional T). None when the
    // configuration has no such entry.
    template <typename T>
    static std::optional<T> GetRemoteConfigValue(const std::string& key) {
        const std::optional<std::string> text = GetRemoteConfigText(key);
        if (!text || text->empty()) return std::nullopt;
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else {
            return T::FromJsonText(*text);
        }
    }

    static std::optional<std::string> GetRemoteConfigText(const std::string& key);
};
