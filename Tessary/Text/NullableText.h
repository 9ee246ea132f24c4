#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Tessary {

// A text that may be missing, which the game keeps apart from an empty one. Made from any text, from a null
// character pointer or from std::nullopt / nullptr (missing). It only looks at the text: keep it no longer
// than the text lives.
class NullableText {
public:
    NullableText() = default;
    NullableText(std::nullopt_t) {}
    NullableText(std::nullptr_t) {}
    NullableText(const char* text) {
        if (text != nullptr) value = std::string_view(text);
    }
    NullableText(std::string_view text) : value(text) {}
    NullableText(const std::string& text) : value(std::string_view(text)) {}
    NullableText(const std::optional<std::string>& text) {
        if (text) value = std::string_view(*text);
    }
    NullableText(const std::optional<std::string_view>& text) : value(text) {}

    bool IsMissing() const { return !value.has_value(); }
    // The text, or the empty text when it is missing.
    std::string_view View() const { return value.value_or(std::string_view()); }
    std::string Str() const { return std::string(View()); }

private:
    std::optional<std::string_view> value;
};

}  // namespace Tessary
