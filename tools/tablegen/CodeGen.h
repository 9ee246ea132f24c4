#pragma once

#include <map>
#include <string>
#include <vector>

#include "Manifest.h"
#include "Tessary/table/SerializeTableSchema.h"

namespace tablegen {

// Where the generated units include each other and the hand-written row classes from.
struct CodePaths {
    std::string includePrefix = "tables/generated";  // generated units: <includePrefix>/<file>
    std::string rowsPrefix = "tables";               // hand-written rows: <rowsPrefix>/Table<Name>Data.h
};

struct GeneratedSheet {
    const SheetDecl* decl = nullptr;
    Tessary::Table::SerializeTableSchema schema;
};

// Writes the source text of the table layer for one workbook: file name (inside the include prefix) to contents.
// Every name has been checked before it gets here.
class CodeGen {
public:
    static std::map<std::string, std::string> Generate(const Manifest& manifest,
                                                       const std::vector<GeneratedSheet>& sheets,
                                                       const CodePaths& paths);

    // The C++ type of a column's field and the reader its SetData line calls.
    static std::string DeclaredType(const Tessary::Table::FieldInfo& info, const Manifest& manifest);
    static std::string ReaderName(const Tessary::Table::FieldInfo& info, const Manifest& manifest);
};

}  // namespace tablegen
