/*
 * Tests names, paths and literal text before they are pasted into C++ source, returning an empty
 * string or a phrase that the caller puts after its own message. The checks build on each other: a
 * qualified name is tested part by part as identifiers, and identifiers and paths first pass the
 * test for literal text.
 */
#include "CodeNames.h"

#include <algorithm>
#include <array>

namespace tablegen {
namespace {

// The entries from "final" on are not full keywords, but they have a special meaning in places or
// are macros. The size is written out, so adding a word without raising it does not compile.
constexpr std::array<std::string_view, 98> KEYWORDS{
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch",
    "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval", "constexpr",
    "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete",
    "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
    "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
    "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
    "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct",
    "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename", "union",
    "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq", "final", "override",
    "import", "module", "NULL", "assert"};

// Plain ASCII ranges, independent of the locale; the bytes of an accented letter in UTF-8 match
// neither test.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string CodeNames::CheckLiteralText(std::string_view text) {
    for (const char c : text) {
        if (c == '"') return "it holds a double quote";
        if (c == '\\') return "it holds a backslash";
        // The cast matters where char is signed: byte 0xC3 would be -61, count as below 0x20 and
        // make ordinary UTF-8 text fail.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "it holds a control character";
    }
    return "";
}

std::string CodeNames::CheckIdentifier(std::string_view text) {
    if (auto literal = CheckLiteralText(text); !literal.empty()) return literal;
    // Must come before front(), which is undefined on an empty view.
    if (text.empty()) return "it is empty";
    if (!IsLetter(text.front())) return "it does not begin with a letter";
    for (const char c : text) {
        if (!IsLetter(c) && !IsDigit(c) && c != '_') return "it is not a C++ name (letters, digits and _ only)";
    }
    if (text.find("__") != std::string_view::npos) return "C++ keeps names with \"__\" for itself";
    // The comparison is exact in case: "class" is refused, "Class" passes.
    if (std::find(KEYWORDS.begin(), KEYWORDS.end(), text) != KEYWORDS.end()) return "it is a C++ keyword";
    return "";
}

std::string CodeNames::CheckQualifiedName(std::string_view text) {
    if (text.starts_with("::")) text.remove_prefix(2);
    std::size_t start = 0;
    while (true) {
        // "GameUnit::STAT" splits at 8 and goes on at 10, giving "GameUnit" and "STAT". A trailing
        // "::" leaves an empty last part, which CheckIdentifier refuses.
        const auto sep = text.find("::", start);
        const auto part = text.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start);
        if (auto why = CheckIdentifier(part); !why.empty()) return why;
        if (sep == std::string_view::npos) return "";
        start = sep + 2;
    }
}

std::string CodeNames::CheckIncludePath(std::string_view text) {
    if (auto literal = CheckLiteralText(text); !literal.empty()) return literal;
    if (text.empty() || text.front() == '/') return "it is not a relative path";
    std::size_t start = 0;
    // The "<=" lets a trailing slash be seen: for "a/" start becomes 2, equal to the size, and the
    // empty part is refused.
    while (start <= text.size()) {
        const auto sep = text.find('/', start);
        const auto part = text.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start);
        if (part.empty() || part == "." || part == "..") return "it has an empty, \".\" or \"..\" part";
        for (const char c : part) {
            if (!IsLetter(c) && !IsDigit(c) && c != '_' && c != '.' && c != '-') return "it holds an odd character";
        }
        if (sep == std::string_view::npos) break;
        start = sep + 1;
    }
    return "";
}

}  // namespace tablegen
