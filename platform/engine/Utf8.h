#pragma once

#include <string>
#include <string_view>

namespace platform {

// Strict UTF-8: no overlong forms, surrogates or code points past U+10FFFF, so whatever passes can be written to
// a JSON file and read back unchanged.
struct Utf8 {
    // Appends the text's code points to `out`; false (with `out` holding what came before the fault) when the text
    // is not well-formed UTF-8.
    static bool Decode(std::string_view text, std::u32string& out);
    static bool IsValid(std::string_view text);
};

}  // namespace platform
