/*
 * Expands composite patterns in a single pass from left to right. The outer loop alternates
 * between copying literal text up to a placeholder and parsing that placeholder into index,
 * alignment and format text; the argument then writes itself and the result is padded. One
 * position, pos, is shared by all the steps, and each step leaves it on the first character that
 * it did not consume. Any malformed pattern ends in a FormatError, so the caller never receives a
 * partly built string.
 */
#include "Tessary/Text/StringFormat.h"

namespace Tessary {
namespace {

const char* const BAD_FORMAT = "Input string was not in a correct format.";
const char* const BAD_INDEX =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
// Bounds the digit loops below. They stop once the number reaches this limit, so the largest value
// they can produce is 9999999 and the arithmetic cannot overflow.
constexpr int PARSE_LIMIT = 1000000;

[[noreturn]] void Fail() { throw FormatError(BAD_FORMAT); }

// Alignment counts characters, not bytes, so that Korean texts line up like Latin ones.
size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a three-byte Hangul
        // syllable counts as one character.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

}  // namespace

std::string StringFormat::FormatList(std::string_view f, std::span<const FormatArg> args) {
    std::string out;
    // A short pattern starts in the string's own small buffer, so a short result such as "x12" costs no heap
    // block; a longer one gets room for its arguments at once.
    if (f.size() > out.capacity()) out.reserve(f.size() + 16 * args.size());
    const size_t len = f.size();
    size_t pos = 0;
    char ch = '\0';
    while (true) {
        // Copies literal text and folds doubled braces into one, so "{{x}}" comes out as "{x}". A
        // single closing brace is an error here because no placeholder is open.
        while (pos < len) {
            ch = f[pos++];
            if (ch == '}') {
                if (pos < len && f[pos] == '}') {
                    ++pos;
                } else {
                    Fail();
                }
            } else if (ch == '{') {
                if (pos < len && f[pos] == '{') {
                    ++pos;
                } else {
                    // Going back onto the brace keeps pos below len. Otherwise a pattern ending in
                    // a lone "{" would look finished at the test below and be accepted.
                    --pos;
                    break;
                }
            }
            out += ch;
        }
        if (pos == len) {
            break;
        }
        ++pos;  // past the opening brace
        // The end test comes first so that f[pos] is read only inside the text. A digit must
        // follow the brace at once, so "{}" and "{ 0}" fail.
        if (pos == len || (ch = f[pos]) < '0' || ch > '9') {
            Fail();
        }
        size_t index = 0;
        do {
            index = index * 10 + static_cast<size_t>(ch - '0');
            if (++pos == len) Fail();
            ch = f[pos];
        } while (ch >= '0' && ch <= '9' && index < PARSE_LIMIT);
        // This also catches an index that was cut off at the parse limit, unless there are that
        // many arguments.
        if (index >= args.size()) {
            throw FormatError(BAD_INDEX);
        }
        while (pos < len && (ch = f[pos]) == ' ') ++pos;

        bool leftJustify = false;
        size_t width = 0;
        if (ch == ',') {
            ++pos;
            while (pos < len && f[pos] == ' ') ++pos;
            if (pos == len) Fail();
            ch = f[pos];
            if (ch == '-') {
                leftJustify = true;
                if (++pos == len) Fail();
                ch = f[pos];
            }
            if (ch < '0' || ch > '9') Fail();
            // If the limit ends this loop with digits left over, the next character is neither a
            // colon nor a closing brace, so the placeholder fails below.
            do {
                width = width * 10 + static_cast<size_t>(ch - '0');
                if (++pos == len) Fail();
                ch = f[pos];
            } while (ch >= '0' && ch <= '9' && width < PARSE_LIMIT);
        }
        while (pos < len && (ch = f[pos]) == ' ') ++pos;

        std::string spec;
        if (ch == ':') {
            ++pos;
            // Doubled braces are folded inside the format text too, and pairs are taken from the
            // left: "{0:N0}}}" yields the format "N0}", not "N0" followed by a literal brace.
            while (true) {
                if (pos == len) Fail();
                ch = f[pos++];
                if (ch == '{') {
                    if (pos < len && f[pos] == '{') {
                        ++pos;
                    } else {
                        Fail();
                    }
                } else if (ch == '}') {
                    if (pos < len && f[pos] == '}') {
                        ++pos;
                    } else {
                        // Returns to the closing brace, so placeholders with and without a format
                        // text share the check and the step that follow the loop.
                        --pos;
                        break;
                    }
                }
                spec += ch;
            }
        }
        if (ch != '}') Fail();
        ++pos;

        const std::string text = args[index].Text(spec);
        const size_t shown = CharacterCount(text);
        // The comparison guards the unsigned subtraction, and text wider than the field is kept
        // whole. For 42, "{0,5}" puts three spaces in front and "{0,-5}" puts them behind.
        const size_t pad = width > shown ? width - shown : 0;
        if (!leftJustify) out.append(pad, ' ');
        out += text;
        if (leftJustify) out.append(pad, ' ');
    }
    return out;
}

}  // namespace Tessary
