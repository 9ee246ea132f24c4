#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Cutting a text after its first n visible characters (code points, not bytes). With rich text the tags are
// not characters: a tag before the cut is kept whole, so the shown part keeps its colours and sizes.
struct TextReveal {
    static size_t VisibleCount(std::string_view text, bool richText);
    static std::string Prefix(std::string_view text, size_t visible, bool richText);
    // The n-th visible character (0-based), U+0000 past the end.
    static char32_t VisibleAt(std::string_view text, size_t index, bool richText);
};

}  // namespace platform
