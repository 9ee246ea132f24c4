/*
 * Counts, cuts and reads the visible characters of a UTF-8 text. The three public functions share
 * Walk, which skips tags and hands each character's byte offset and length to a callback, so they
 * agree on what counts as a character.
 */
#include "platform/ui/TextReveal.h"

#include <algorithm>

namespace platform {

namespace {

// Bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte, so a broken text still advances).
size_t SequenceLength(unsigned char lead) {
    // Tested from the longest form down, since a lead byte of a longer sequence also passes the
    // lower limits.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Walks the text, calling visit(byteOffset, length) for each visible character; stops when visit answers false.
template <class Visit>
void Walk(std::string_view text, bool richText, Visit visit) {
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            const size_t close = text.find('>', i);
            // A '<' with no '>' after it isn't a tag and counts as a visible character.
            if (close != std::string_view::npos) {
                i = close + 1;
                continue;
            }
        }
        // A sequence cut off by the end of the text is shortened to the bytes that are there.
        const size_t len = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        if (!visit(i, len)) return;
        i += len;
    }
}

// Joins the payload bits of lead and continuation bytes: E2 82 AC gives 0x2000 | 0x80 | 0x2C =
// U+20AC.
char32_t Decode(std::string_view bytes) {
    const auto b = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(bytes[k])); };
    switch (bytes.size()) {
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default: return b(0);
    }
}

}  // namespace

size_t TextReveal::VisibleCount(std::string_view text, bool richText) {
    size_t n = 0;
    Walk(text, richText, [&](size_t, size_t) { return ++n, true; });
    return n;
}

std::string TextReveal::Prefix(std::string_view text, size_t visible, bool richText) {
    if (visible == 0 && !richText) return {};
    size_t n = 0;
    size_t end = text.size();
    Walk(text, richText, [&](size_t at, size_t) {
        // The cut falls at the start of the next visible character, so tags before it are kept:
        // one character of "<b>Hi</b>" gives "<b>H". If the text ends first, it is returned whole,
        // closing tags included.
        if (n == visible) {
            end = at;
            return false;
        }
        ++n;
        return true;
    });
    return std::string(text.substr(0, end));
}

char32_t TextReveal::VisibleAt(std::string_view text, size_t index, bool richText) {
    size_t n = 0;
    char32_t found = 0;
    Walk(text, richText, [&](size_t at, size_t len) {
        if (n++ != index) return true;
        found = Decode(text.substr(at, len));
        return false;
    });
    return found;
}

}  // namespace platform
