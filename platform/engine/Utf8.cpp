/*
 * Decodes UTF-8 one code point at a time, either collecting the results or only checking them.
 * Both public functions advance by the length that Next reports and stop when it is 0, so they
 * accept exactly the same texts. Empty text passes.
 */
#include "platform/engine/Utf8.h"

namespace platform {
namespace {

// The code point starting at text[i] and its length in bytes; length 0 when the bytes there are not UTF-8.
char32_t Next(std::string_view text, size_t i, size_t& length) {
    length = 0;
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t count = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        length = 1;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        count = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        count = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        count = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is refused before its missing bytes are read.
    if (i + count > text.size()) return 0;
    for (size_t k = 1; k < count; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Smallest code point allowed for each byte count, indexed by count. C0 80 decodes to 0, below
    // the 0x80 required of two bytes, so it is refused as overlong.
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < SMALLEST[count] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    length = count;
    return code;
}

}  // namespace

bool Utf8::Decode(std::string_view text, std::u32string& out) {
    for (size_t i = 0; i < text.size();) {
        size_t length = 0;
        const char32_t code = Next(text, i, length);
        if (length == 0) return false;
        out.push_back(code);
        i += length;
    }
    return true;
}

bool Utf8::IsValid(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        size_t length = 0;
        (void)Next(text, i, length);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

}  // namespace platform
