#pragma once

#include <string>
#include <string_view>

namespace tablegen {

// Checks on every text the generator pastes into C++ source. Each answers "" when the text is safe, else why not.
class CodeNames {
public:
    // A plain identifier: ASCII letter first, then letters, digits and "_"; no keyword, no name the language keeps
    // for itself ("_X...", "..__...").
    static std::string CheckIdentifier(std::string_view text);
    // A possibly qualified type name ("WorldType", "GameUnit::STAT").
    static std::string CheckQualifiedName(std::string_view text);
    // A relative include path of identifiers, "/" and ".", with no ".." part.
    static std::string CheckIncludePath(std::string_view text);
    // A text placed inside a string literal: no quote, backslash or control character.
    static std::string CheckLiteralText(std::string_view text);
};

}  // namespace tablegen
