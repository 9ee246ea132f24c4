#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

// The analytics and remote-configuration service as the game reads its configuration: typed reads of an entry.
// A key the configuration does not hold reads as the neutral value (false, 0, the empty text) and, for a record,
// as no record.
class FirebaseManager {
public:
    // bool, a whole number (read as 64-bit), a real number (read as double), the text, or a record type:
    // T::FromJsonText(text) (an optional T). A record whose text does not read gives no record and a warning
    // naming the key (never the value).
    template <typename T>
    static auto GetRemoteConfigValue(const std::string& key) {
        const std::optional<std::string> text = GetRemoteConfigText(key);
        if constexpr (std::is_same_v<T, bool>) {
            return ReadBool(text);
        } else if constexpr (std::is_integral_v<T>) {
            return ReadWhole(text);
        } else if constexpr (std::is_floating_point_v<T>) {
            return ReadReal(text);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return text.value_or(std::string());
        } else {
            std::optional<T> record;
            if (!text || text->empty()) return record;
            record = T::FromJsonText(*text);
            if (!record) WarnUnreadRecord(key);
            return record;
        }
    }

    static std::optional<std::string> GetRemoteConfigText(const std::string& key);

private:
    static bool ReadBool(const std::optional<std::string>& text);
    static int64_t ReadWhole(const std::optional<std::string>& text);
    static double ReadReal(const std::optional<std::string>& text);
    static void WarnUnreadRecord(const std::string& key);
};
