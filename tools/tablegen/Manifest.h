#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tablegen {

// An enumeration that sheets name in type cells ("enum_WorldType"): its C++ type and the header declaring it.
struct EnumDecl {
    std::string sheetName;
    std::string cppType;
    std::string header;
};

struct SheetDecl {
    std::string name;
    bool keys = true;        // its row keys become key constants
    bool wrapper = true;     // it gets a Tables wrapper
    bool silent = false;     // its row lookup does not warn on a missing key
    bool byIndex = false;    // it has the extra row-by-position lookup
    int line = 0;
};

// A workbook's manifest.txt: one declaration a line, "#" starts a comment.
//   access <Prefix>        the access class is <Prefix>TableAccess (default: no prefix)
//   keys <ClassName>       the key-constant class (default TableKeys)
//   enum <SheetName> <C++ type> <header>
//   sheet <Name> [nokeys] [nowrapper] [silent] [byindex]
// Sheets stand in workbook order; the key constants follow it.
struct Manifest {
    std::string accessPrefix;
    std::string keysClass = "TableKeys";
    std::vector<EnumDecl> enums;
    std::vector<SheetDecl> sheets;

    const EnumDecl* FindEnum(const std::string& sheetName) const;

    // Nothing, with the reasons in `errors`, when a line cannot be read.
    static std::optional<Manifest> Read(const std::filesystem::path& file, std::vector<std::string>& errors);
};

}  // namespace tablegen
