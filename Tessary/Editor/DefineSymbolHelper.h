#pragma once

#include <string>
#include <string_view>

namespace Tessary {

// The authoring tool's list of compile symbols, one text of names separated by ";". The game has no editor, so
// reading the editor's symbols gives nothing and applying them does nothing; the text operations work anywhere.
class DefineSymbolHelper {
public:
    DefineSymbolHelper() = delete;

    static std::string GetSymbolNames() { return {}; }
    static bool IsSymbolName(std::string_view) { return false; }
    static void ApplySymbol(std::string_view) {}

    // ";;" collapsed to ";"; unchanged when the symbol is already in it (also inside a longer symbol), else the
    // symbol appended after a ";".
    static std::string AddSymbolName(std::string_view target, std::string_view symbol);
    // ";;" collapsed to ";", then every symbol + ";" removed, then every remaining symbol.
    static std::string RemoveSymbolName(std::string_view target, std::string_view symbol);
};

}  // namespace Tessary
