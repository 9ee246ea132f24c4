// Build-time table tool: reads one workbook (a folder of CSV sheets and its manifest.txt), checks every name it
// will paste into code, writes the generated table layer and each sheet's runtime asset. Any problem stops the
// build with a message naming the file, the row or column and the fix.
//
//   scrapline_tablegen --workbook DIR --out DIR --assets DIR --rows-dir DIR
//                      [--include-prefix tables/generated] [--rows-prefix tables] [--stamp FILE]

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CodeGen.h"
#include "CodeNames.h"
#include "Manifest.h"
#include "Tessary/Editor/TableGenerationSteps.h"
#include "Tessary/table/CsvSheetReader.h"
#include "Tessary/table/SheetHeader.h"
#include "Tessary/table/TableAssetFormat.h"

namespace fs = std::filesystem;
using namespace tablegen;

namespace {

// The four folders before stamp are required by main. The prefixes in paths only shape the include
// lines, while files go to out, so out and rowsDir must be the folders that those prefixes lead to
// in the build.
struct Options {
    fs::path workbook, out, assets, rowsDir, stamp;
    CodePaths paths;
};

// Names a row class may not give a column: they are members of the row bases or names its code relies on.
const std::set<std::string> RESERVED_COLUMNS{"Key", "SetData", "Initialize", "SchemaFields", "ITableData",
                                             "std", "Tessary", "platform", "Tables"};
// "_" + these is a keyword or operator of the compilers.
const std::set<std::string> RESERVED_AFTER_UNDERSCORE{"Bool", "Complex", "Imaginary", "Atomic", "Alignas",
                                                      "Alignof", "Noreturn", "Static_assert", "Thread_local",
                                                      "Generic", "Pragma", "Float16", "BitInt"};

// Binary mode keeps the bytes as they are, so the comparison in WriteIfChanged is exact. A file
// that cannot be opened gives nothing, which is distinct from an empty file.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes only when the text changed, so an unchanged sheet rebuilds nothing.
bool WriteIfChanged(const fs::path& file, const std::string& text, std::vector<std::string>& errors) {
    if (const auto old = ReadFile(file); old && *old == text) return true;
    std::error_code ec;
    // The error code is not tested, because a folder that could not be made also makes the open
    // below fail, and that is reported.
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        errors.push_back(file.string() + ": cannot be written");
        return false;
    }
    return true;
}

// Text for the error message about a missing row class. The tool does not write this file itself,
// since it belongs to the hand-written code.
std::string RowClassTemplate(const std::string& n, const CodePaths& paths) {
    return "#pragma once\n\n#include \"" + paths.includePrefix + "/BaseTable" + n +
           "Data.h\"\n\nnamespace Tessary::Table {\n\n// A " + n +
           " row.\nclass Table" + n + "Data : public BaseTable" + n +
           "Data {\npublic:\n    void Initialize() override { BaseTable" + n +
           "Data::Initialize(); }\n};\n\n}  // namespace Tessary::Table\n";
}

// The line of the first byte sequence that is not UTF-8, or 0 when the text is all UTF-8.
std::size_t FirstBadUtf8Line(std::string_view text) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // For a multi-byte sequence: how many bytes follow the lead, the smallest code point
        // allowed at that length, and the bits gathered so far.
        std::size_t more = 0;
        unsigned min = 0;
        unsigned code = 0;
        if (c < 0x80) {
            if (c == '\n') ++line;
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            more = 1;
            min = 0x80;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2;
            min = 0x800;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3;
            min = 0x10000;
            code = c & 0x07;
        } else {
            // A continuation byte with no lead before it, or a lead from 0xF8 up, which UTF-8 does
            // not have.
            return line;
        }
        // i + more is the index of the sequence's last byte, so it has to lie inside the text.
        // This catches a file cut off in mid-character and keeps the loop below in range.
        if (i + more >= text.size()) return line;
        for (std::size_t k = 1; k <= more; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) return line;
            // Each following byte adds six bits. For E2 82 AC the lead gives 2, then 2 * 64 + 2 =
            // 130, then 130 * 64 + 44 = 8364, which is U+20AC.
            code = (code << 6) | (d & 0x3F);
        }
        // Refuses code points written longer than needed, beyond the Unicode range or in the
        // surrogate block. C0 AF has the right bit pattern but decodes to 0x2F, below the 0x80
        // that two bytes must reach.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return line;
        i += more + 1;
    }
    return 0;
}

// Tests the names that stand in the manifest itself, adding each problem to errors and going on.
// Sheet names are left to Run, which knows which of them to skip.
void CheckManifest(const Manifest& m, const fs::path& file, std::vector<std::string>& errors) {
    const std::string where = file.string() + ": ";
    // An empty prefix is the default and gives plain TableAccess, so it must not reach
    // CheckIdentifier, which refuses empty text.
    if (!m.accessPrefix.empty()) {
        if (auto why = CodeNames::CheckIdentifier(m.accessPrefix); !why.empty()) {
            errors.push_back(where + "access prefix \"" + m.accessPrefix + "\" cannot be used: " + why);
        }
    }
    if (auto why = CodeNames::CheckIdentifier(m.keysClass); !why.empty()) {
        errors.push_back(where + "keys class \"" + m.keysClass + "\" cannot be used: " + why);
    }
    std::set<std::string> seen;
    for (const auto& e : m.enums) {
        if (auto why = CodeNames::CheckIdentifier(e.sheetName); !why.empty()) {
            errors.push_back(where + "enum \"" + e.sheetName + "\" cannot be used: " + why);
        }
        if (auto why = CodeNames::CheckQualifiedName(e.cppType); !why.empty()) {
            errors.push_back(where + "enum type \"" + e.cppType + "\" cannot be used: " + why);
        }
        if (auto why = CodeNames::CheckIncludePath(e.header); !why.empty()) {
            errors.push_back(where + "enum header \"" + e.header + "\" cannot be used: " + why);
        }
        // FindEnum returns the first match, so a second declaration would be ignored without this
        // message.
        if (!seen.insert(e.sheetName).second) errors.push_back(where + "enum \"" + e.sheetName + "\" is declared twice");
    }
}

void CheckColumns(const SheetDecl& decl, const Tessary::Table::SerializeTableSchema& schema, const Manifest& m,
                  const std::string& where, std::vector<std::string>& errors) {
    std::set<std::string> names;
    // Column 0 holds the row key and gets no field or accessor, so its heading need not be a C++
    // name.
    for (std::size_t i = 1; i < schema.fieldInfos.size(); ++i) {
        const auto& f = schema.fieldInfos[i];
        const std::string col = where + "column \"" + f.name + "\"";
        if (auto why = CodeNames::CheckIdentifier(f.name); !why.empty()) {
            errors.push_back(col + ": its name cannot be a C++ name: " + why);
            // With an unusable name the other tests on this column are skipped, leaving one
            // message to fix first.
            continue;
        }
        // The case counts: "bool" is already refused above as a keyword, while "Bool" is caught
        // here because its field would be named _Bool.
        if (RESERVED_COLUMNS.contains(f.name) || RESERVED_AFTER_UNDERSCORE.contains(f.name)) {
            errors.push_back(col + ": the name is taken by the row classes; choose another");
        }
        if (!names.insert(f.name).second) errors.push_back(col + ": two columns have this name");
        if (f.isCustom) {
            errors.push_back(col + ": its type cell names no table type (bool, int, float, double, long, ulong, "
                                   "string, enum_<Name>, vector2, vector3, vector4, color, with list_ or list2d_)");
        }
        if (f.type == Tessary::Table::BasicFieldType::Enum) {
            if (auto why = CodeNames::CheckIdentifier(f.enumName); !why.empty()) {
                errors.push_back(col + ": enum name \"" + f.enumName + "\" cannot be used: " + why);
            } else if (m.FindEnum(f.enumName) == nullptr) {
                errors.push_back(col + ": enum_" + f.enumName + " is not declared; add a manifest line \"enum " +
                                 f.enumName + " <C++ type> <header>\"");
            }
        }
    }
    (void)decl;
}

// Checks the whole workbook first and generates only if nothing was found, so one run reports as
// many problems as it can and a faulty sheet leaves the earlier output untouched. Returns 0 on
// success and 1 when the workbook or a write failed.
int Run(const Options& opt) {
    std::vector<std::string> errors;
    const fs::path manifestFile = opt.workbook / "manifest.txt";
    auto manifest = Manifest::Read(manifestFile, errors);
    if (manifest) CheckManifest(*manifest, manifestFile, errors);
    // Stops before the sheets are read, since their checks rely on the manifest's enums and would
    // only add follow-on errors.
    if (!manifest || !errors.empty()) {
        for (const auto& e : errors) std::cerr << "tablegen: error: " << e << "\n";
        return 1;
    }

    std::set<std::string> listed;
    // Takes in every declared name, even one refused further down, so its CSV file is not reported
    // a second time as unlisted.
    for (const auto& s : manifest->sheets) listed.insert(s.name);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(opt.workbook, ec)) {
        if (entry.path().extension() != ".csv") continue;
        const std::string stem = entry.path().stem().string();
        if (stem.find('&') != std::string::npos) continue;  // notes beside the tables
        // A CSV file without a manifest line is an error, because its place in the order is
        // unknown. The opposite case, a line without a file, is only noted at the end.
        if (!listed.contains(stem)) {
            errors.push_back(entry.path().string() + ": the sheet is not in " + manifestFile.string() +
                             "; add a line \"sheet " + stem + "\" where it belongs in the order");
        }
    }

    std::vector<GeneratedSheet> sheets;
    std::set<std::string> sheetNames;
    std::map<std::string, std::string> keyOwner;  // key constant -> sheet
    std::vector<std::string> notYet;
    for (const auto& decl : manifest->sheets) {
        // The same mark as in the folder scan above: a name with "&" is not a table and is passed
        // over without a message.
        if (decl.name.find('&') != std::string::npos) continue;
        const std::string at = manifestFile.string() + ":" + std::to_string(decl.line) + ": ";
        if (auto why = CodeNames::CheckIdentifier(decl.name); !why.empty()) {
            errors.push_back(at + "sheet \"" + decl.name + "\" cannot name a table: " + why);
            continue;
        }
        if (!sheetNames.insert(decl.name).second) {
            errors.push_back(at + "sheet \"" + decl.name + "\" is listed twice");
            continue;
        }
        const fs::path csv = opt.workbook / (decl.name + ".csv");
        const auto text = ReadFile(csv);
        if (!text) {
            // Listed ahead of its authoring: the order is fixed, the table comes later.
            notYet.push_back(decl.name);
            continue;
        }
        const std::string where = csv.string() + ": ";
        // Comes before the CSV reader so that the message can name the line where the bad bytes
        // stand.
        if (const auto bad = FirstBadUtf8Line(*text); bad != 0) {
            errors.push_back(where + "line " + std::to_string(bad) + ": the file is not UTF-8; save the sheet as UTF-8 CSV");
            continue;
        }
        std::string error;
        const auto grid = Tessary::Table::CsvSheetReader::Read(*text, error);
        if (!grid) {
            errors.push_back(where + error);
            continue;
        }
        auto schema = Tessary::Table::SheetHeader::BuildSchema(decl.name, *grid, error);
        if (!schema) {
            errors.push_back(where + error + " (the header rows begin with DB_FIELD_NAMES and DB_FIELD_TYPES)");
            continue;
        }
        CheckColumns(decl, *schema, *manifest, where, errors);
        // keyOwner spans all sheets and keeps the first owner of a key, as emplace does not
        // overwrite. If Item and Shop both have the key Sword, the error on Shop names Item. A key
        // repeated within one sheet is caught in the same way.
        if (decl.keys) {
            for (const auto& row : schema->rows) {
                const std::string& key = row.datas[0];
                if (auto why = CodeNames::CheckIdentifier(key); !why.empty()) {
                    errors.push_back(where + "row key \"" + key + "\" cannot be a key constant: " + why +
                                     " (or mark the sheet nokeys in the manifest)");
                } else if (auto [it, fresh] = keyOwner.emplace(key, decl.name); !fresh) {
                    errors.push_back(where + "row key \"" + key + "\" is already a key of the sheet " + it->second +
                                     "; key constants must be unique in the workbook");
                }
            }
        }
        // The generated container includes this file, so without it the build would stop later
        // with a compiler message about the include.
        const fs::path rowClass = opt.rowsDir / ("Table" + decl.name + "Data.h");
        if (!fs::exists(rowClass, ec)) {
            errors.push_back(where + "the row class " + rowClass.string() + " is missing; start it from:\n" +
                             RowClassTemplate(decl.name, opt.paths));
        }
        // The pointer refers to an element of manifest->sheets. That vector outlives sheets and
        // must not be changed from here on.
        sheets.push_back({&decl, std::move(*schema)});
    }

    // One error in any sheet holds back the output of all of them, as the access class and the key
    // constants cover the whole workbook.
    if (errors.empty()) {
        Tessary::TableGenerationSteps steps;
        steps.generateScripts = [&] {
            for (const auto& [name, text] : CodeGen::Generate(*manifest, sheets, opt.paths)) {
                // The result is not needed here: a failed write adds to errors, the loop goes on
                // with the other files, and the step reports failure at its end.
                WriteIfChanged(opt.out / name, text, errors);
            }
            return errors.empty();
        };
        // Writing a sheet's asset imports its rows too, so the import step has nothing of its own to do.
        steps.generateAssets = [&] {
            for (const auto& s : sheets) {
                // The generated GetTable function asks the loader for the same "Table" + name, so
                // the two spellings must stay alike.
                WriteIfChanged(opt.assets / ("Table" + s.decl->name + ".json"),
                               Tessary::Table::TableAssetFormat::Write(s.schema), errors);
            }
            return errors.empty();
        };
        std::vector<std::string> generated;
        for (const auto& s : sheets) generated.push_back(s.decl->name);
        // The build's own run has no game hooks: the tool links no game code.
        steps.Run(generated, nullptr);
    }
    // A second look is needed because the steps above add their write failures to the same vector.
    if (!errors.empty()) {
        for (const auto& e : errors) std::cerr << "tablegen: error: " << e << "\n";
        return 1;
    }
    // Only a note, and the exit code stays 0. These sheets get no class, no asset and no entry in
    // GetAllTables until their CSV file exists.
    if (!notYet.empty()) {
        std::cerr << "tablegen: note: " << notYet.size() << " sheets of " << manifestFile.string()
                  << " have no CSV file yet and are left out:";
        for (const auto& name : notYet) std::cerr << " " << name;
        std::cerr << "\n";
    }
    // Reached only after a run without errors. Unlike the outputs it is rewritten each time, so
    // its file time moves on even when no generated file changed. The count leaves out the sheets
    // without a CSV file.
    if (!opt.stamp.empty()) {
        std::ofstream stamp(opt.stamp, std::ios::trunc);
        stamp << sheets.size() << " tables\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    // Options come as pairs of flag and value, in any order; a flag given twice keeps the last
    // value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--workbook") opt.workbook = value;
        else if (flag == "--out") opt.out = value;
        else if (flag == "--assets") opt.assets = value;
        else if (flag == "--rows-dir") opt.rowsDir = value;
        else if (flag == "--include-prefix") opt.paths.includePrefix = value;
        else if (flag == "--rows-prefix") opt.paths.rowsPrefix = value;
        else if (flag == "--stamp") opt.stamp = value;
        else {
            std::cerr << "tablegen: unknown option " << flag << "\n";
            // Exit code 2 stands for a wrong command line, as distinct from the 1 that Run returns
            // for a faulty workbook.
            return 2;
        }
    }
    // The prefixes fall back to the defaults in CodePaths, and an empty stamp means that none is
    // written, so only these four are required.
    if (opt.workbook.empty() || opt.out.empty() || opt.assets.empty() || opt.rowsDir.empty()) {
        std::cerr << "usage: scrapline_tablegen --workbook DIR --out DIR --assets DIR --rows-dir DIR "
                     "[--include-prefix P] [--rows-prefix P] [--stamp FILE]\n";
        return 2;
    }
    return Run(opt);
}
