/*
 * Turns checked sheet schemas into the C++ text of a table layer and returns it as a map from file
 * name to contents, writing nothing to disk. Generate calls the builders: per sheet a row base
 * class, a container, the access functions and, if wanted, a wrapper; per workbook the access
 * class, its table list and the key constants. The builders keep no state and share only the names
 * they write, so a class, function or include spelled in one must change in the others too.
 * Columns sets the column order, while DeclaredType and ReaderName tie each field to its reader.
 */
#include "CodeGen.h"

#include <set>
#include <sstream>

namespace tablegen {
namespace {

using Tessary::Table::BasicFieldType;
using Tessary::Table::FieldInfo;

// The text holds nothing that varies between runs, such as a time, so equal input gives equal
// bytes and WriteIfChanged can leave the file alone.
constexpr const char* HEADER =
    "// ===================================\n"
    "// Tessary Code Gen\n"
    "// OverWrite : True\n"
    "// ===================================\n"
    "// Made from the table sheets at build time; edits here are lost on the next build.\n";

// The types begin with "::" because the generated code sits in Tessary::Table, where a bare name
// would be looked up first.
std::string BasicType(BasicFieldType type) {
    switch (type) {
        case BasicFieldType::Bool: return "bool";
        case BasicFieldType::Int: return "::std::int32_t";
        case BasicFieldType::Float: return "float";
        case BasicFieldType::Double: return "double";
        case BasicFieldType::Long: return "::std::int64_t";
        case BasicFieldType::ULong: return "::std::uint64_t";
        case BasicFieldType::Vector2: return "::platform::Vector2";
        case BasicFieldType::Vector3: return "::platform::Vector3";
        case BasicFieldType::Vector4: return "::Tessary::SerializeVector4";
        case BasicFieldType::Color: return "::Tessary::SerializeColor";
        // Any type without a case is held as text. A new BasicFieldType therefore needs a case
        // here, and one in ReturnsByValue if it is small.
        default: return "::std::string";
    }
}

// The C++ type of a single value, before DeclaredType wraps it in a vector for list columns.
std::string ElementType(const FieldInfo& info, const Manifest& manifest) {
    if (info.type == BasicFieldType::Enum) {
        const EnumDecl* decl = manifest.FindEnum(info.enumName);
        // Without a declaration the sheet's own name is used as the type. Run does not get that
        // far: CheckColumns reports an undeclared enum and nothing is generated.
        const std::string type = decl ? decl->cppType : info.enumName;
        // A manifest type may be written with or without the leading "::". "GameUnit::STAT"
        // becomes "::GameUnit::STAT", and "::WorldType" stays as it is.
        return type.starts_with("::") ? type : "::" + type;
    }
    return BasicType(info.type);
}

// The middle part of a DBHelper reader's name. The asset types share one reader; the others use
// the name that SchemaSource also writes as the BasicFieldType enumerator.
std::string Stem(BasicFieldType type) {
    if (Tessary::Table::IsAssetType(type)) return "AssetObject";
    return std::string(Tessary::Table::BasicFieldTypeName(type));
}

// Decides the shape of the accessor: numbers, bools and enums are returned by copy, while strings,
// vectors, colours and both kinds of list come back as a const reference into the row.
bool ReturnsByValue(const FieldInfo& info) {
    if (info.isList || info.is2DList) return false;
    switch (info.type) {
        case BasicFieldType::Bool:
        case BasicFieldType::Int:
        case BasicFieldType::Float:
        case BasicFieldType::Double:
        case BasicFieldType::Long:
        case BasicFieldType::ULong:
        case BasicFieldType::Enum: return true;
        default: return false;
    }
}

// The columns that become fields. Column 0 is left out because it holds the row key, which SetData
// stores in _key. The pointers lead into the sheet's own schema, so they hold only while that
// schema is alive and unchanged. A schema with no fields gives an empty list.
std::vector<const FieldInfo*> Columns(const GeneratedSheet& sheet) {
    std::vector<const FieldInfo*> out;
    for (std::size_t i = 1; i < sheet.schema.fieldInfos.size(); ++i) out.push_back(&sheet.schema.fieldInfos[i]);
    return out;
}

// Streaming a bool directly would print 1 or 0; the generated initialisers get the words instead.
std::string Flag(bool b) { return b ? "true" : "false"; }

std::string SchemaHeader(const GeneratedSheet& sheet, const Manifest& manifest) {
    const std::string& n = sheet.decl->name;
    // A set, so two columns of one enum, or two enums from one header, give a single include, and
    // the sorted order keeps the output the same from run to run.
    std::set<std::string> enumHeaders;
    for (const FieldInfo* c : Columns(sheet)) {
        if (c->type == BasicFieldType::Enum) {
            if (const EnumDecl* decl = manifest.FindEnum(c->enumName)) enumHeaders.insert(decl->header);
        }
    }
    std::ostringstream o;
    o << "#pragma once\n" << HEADER << "\n";
    o << "#include <cstdint>\n#include <string>\n#include <utility>\n#include <vector>\n\n";
    o << "#include \"Tessary/Serialize/SerializeVectors.h\"\n";
    o << "#include \"Tessary/table/FieldInfo.h\"\n#include \"Tessary/table/ITableData.h\"\n";
    o << "#include \"platform/engine/Vector2.h\"\n#include \"platform/engine/Vector3.h\"\n";
    for (const auto& h : enumHeaders) o << "#include \"" << h << "\"\n";
    o << "\nnamespace Tessary::Table {\n\n";
    o << "// The row schema of the sheet " << n << ": one field per column, in column order.\n";
    o << "class BaseTable" << n << "Data : public ::Tessary::Table::ITableData {\n";
    o << "public:\n";
    o << "    BaseTable" << n << "Data() = default;\n";
    o << "    explicit BaseTable" << n << "Data(::std::string key) : ::Tessary::Table::ITableData(::std::move(key)) {}\n\n";
    // An empty hook for the hand-written row class to override. The generated GetTable function
    // calls it on the rows once the whole table is loaded, not from SetData.
    o << "    virtual void Initialize() {}\n\n";
    for (const FieldInfo* c : Columns(sheet)) {
        // The accessor and the private field below both take their type from DeclaredType, so the
        // two cannot drift apart.
        const std::string type = CodeGen::DeclaredType(*c, manifest);
        if (ReturnsByValue(*c)) {
            o << "    " << type << " " << c->name << "() const { return _" << c->name << "; }\n";
        } else {
            // The reference points into the row itself, so it is good only as long as the row is.
            o << "    const " << type << "& " << c->name << "() const { return _" << c->name << "; }\n";
        }
    }
    o << "\n    void SetData(const ::std::vector<::std::string>& list) override;\n";
    o << "    // The fields in declaration order, as the import matches them to the sheet's columns.\n";
    o << "    static const ::std::vector<::Tessary::Table::FieldInfo>& SchemaFields();\n";
    o << "\nprivate:\n";
    for (const FieldInfo* c : Columns(sheet)) {
        // The braces give numbers, bools and enums a zero start. That matters because SetData
        // hands the field's present value to the reader, which would otherwise be given an
        // uninitialised one.
        o << "    " << CodeGen::DeclaredType(*c, manifest) << " _" << c->name << "{};\n";
    }
    o << "};\n\n}  // namespace Tessary::Table\n";
    return o.str();
}

// Writes the two members that SchemaHeader only declares: SetData, which fills a row from its
// cells, and SchemaFields, which describes the columns.
std::string SchemaSource(const GeneratedSheet& sheet, const Manifest& manifest, const CodePaths& paths) {
    const std::string& n = sheet.decl->name;
    std::ostringstream o;
    o << HEADER << "#include \"" << paths.includePrefix << "/BaseTable" << n << "Data.h\"\n\n";
    o << "#include \"Tessary/table/DBHelper.h\"\n\n";
    o << "namespace Tessary::Table {\n\n";
    o << "void BaseTable" << n << "Data::SetData(const ::std::vector<::std::string>& list) {\n";
    o << "    using ::Tessary::Table::DBHelper;\n";
    o << "    _key = DBHelper::GetString(DBHelper::Cell(list, 0), _key);\n";
    // Starts at 1 because cell 0 has gone to _key above. It has to advance in step with Columns:
    // with the columns Key, Name, Price, Name reads cell 1 and Price reads cell 2. The numbers are
    // fixed in the generated code, so moving a column in the sheet calls for a new run.
    int k = 1;
    for (const FieldInfo* c : Columns(sheet)) {
        o << "    _" << c->name << " = DBHelper::" << CodeGen::ReaderName(*c, manifest) << "(DBHelper::Cell(list, " << k
          << "), _" << c->name << ");\n";
        ++k;
    }
    o << "}\n\n";
    // The key column is not in this list, so entry 0 describes sheet column 1.
    o << "const ::std::vector<::Tessary::Table::FieldInfo>& BaseTable" << n << "Data::SchemaFields() {\n";
    o << "    static const ::std::vector<::Tessary::Table::FieldInfo> fields{\n";
    for (const FieldInfo* c : Columns(sheet)) {
        // The values are matched to FieldInfo by position, so a change in the order of its members
        // must be repeated here. The type is pasted as an enumerator, so BasicFieldTypeName has to
        // return the enumerator's exact spelling.
        o << "        {\"" << c->name << "\", ::Tessary::Table::BasicFieldType::"
          << Tessary::Table::BasicFieldTypeName(c->type) << ", \"" << c->enumName << "\", false, " << Flag(c->isList)
          << ", " << Flag(c->is2DList) << ", false},\n";
    }
    o << "    };\n    return fields;\n}\n\n}  // namespace Tessary::Table\n";
    return o.str();
}

// The container includes the hand-written row class through rowsPrefix, and that class in turn
// includes the generated base. This is why Run asks for the row class file before anything is
// generated.
std::string ContainerHeader(const GeneratedSheet& sheet, const CodePaths& paths) {
    const std::string& n = sheet.decl->name;
    std::ostringstream o;
    o << "#pragma once\n" << HEADER << "\n";
    o << "#include \"Tessary/table/ITableT.h\"\n";
    o << "#include \"" << paths.rowsPrefix << "/Table" << n << "Data.h\"\n\n";
    o << "namespace Tessary::Table {\n\n";
    o << "// The rows of the sheet " << n << " by key, in sheet order.\n";
    o << "class Table" << n << " : public ::Tessary::Table::ITableT<Table" << n << "Data> {\n";
    o << "public:\n    Datas& tableDatas() override { return _tableDatas; }\n\n";
    o << "private:\n    Datas _tableDatas;\n};\n\n}  // namespace Tessary::Table\n";
    return o.str();
}

// Used for the class name, its file names and each include of it. The prefix "Game" gives
// GameTableAccess; an empty prefix gives TableAccess.
std::string AccessClass(const Manifest& m) { return m.accessPrefix + "TableAccess"; }

// Declares the one access class for the whole workbook. Its function bodies are spread over the
// list source and one source per sheet.
std::string AccessHeader(const Manifest& manifest, const std::vector<GeneratedSheet>& sheets) {
    const std::string cls = AccessClass(manifest);
    std::ostringstream o;
    o << "#pragma once\n" << HEADER << "\n";
    o << "#include <string>\n#include <utility>\n#include <vector>\n\n";
    o << "#include \"Tessary/Serialize/SerializeDictionaryString.h\"\n\n";
    o << "namespace Tessary::Table {\n\n";
    o << "class ITable;\n";
    for (const auto& s : sheets) {
        // Forward declarations are enough, since the header names tables and rows only through
        // pointers. A changed column thus leaves this header's text as it was, and units that
        // include only this header need not rebuild.
        o << "class Table" << s.decl->name << ";\nclass Table" << s.decl->name << "Data;\n";
    }
    o << "\n// Each table loads at its first lookup, runs Initialize once on every row and stays loaded; a missing\n";
    o << "// asset is tried again on the next call. Lookups never throw.\n";
    o << "class " << cls << " {\npublic:\n    " << cls << "() = delete;\n\n";
    o << "    // Every table of the workbook by asset name, in workbook order, each with its loading getter.\n";
    o << "    static const ::std::vector<::std::pair<const char*, ::Tessary::Table::ITable* (*)()>>& GetAllTables();\n";
    for (const auto& s : sheets) {
        const std::string& n = s.decl->name;
        const std::string dict = "::Tessary::SerializeDictionaryString<Table" + n + "Data>";
        o << "\n    // " << n << "\n";
        // The cached pointer is public because the reset function, a free function in the sheet's
        // source, has to clear it.
        o << "    static Table" << n << "* tableTable" << n << ";\n";
        o << "    static Table" << n << "* GetTable" << n << "();\n";
        o << "    static " << dict << "* GetTable" << n << "Dictionary();\n";
        o << "    static Table" << n << "Data* GetTable" << n << "Data(const ::std::string& key);\n";
        if (s.decl->byIndex) o << "    static Table" << n << "Data* GetTable" << n << "Data(int index);\n";
    }
    o << "\nprivate:\n";
    for (const auto& s : sheets) {
        const std::string& n = s.decl->name;
        // The private helper behind both the public dictionary getter and the lookup by key.
        o << "    static ::Tessary::SerializeDictionaryString<Table" << n << "Data>* Table" << n << "Dictionary();\n";
    }
    o << "};\n\n}  // namespace Tessary::Table\n";
    return o.str();
}

// The list has a source of its own, as it is the one place that needs all containers together:
// turning a Table pointer into an ITable pointer takes the complete class.
std::string AccessListSource(const Manifest& manifest, const std::vector<GeneratedSheet>& sheets,
                             const CodePaths& paths) {
    const std::string cls = AccessClass(manifest);
    std::ostringstream o;
    o << HEADER << "#include \"" << paths.includePrefix << "/" << cls << ".h\"\n\n";
    for (const auto& s : sheets) o << "#include \"" << paths.includePrefix << "/Table" << s.decl->name << ".h\"\n";
    o << "\nnamespace Tessary::Table {\n\n";
    o << "const ::std::vector<::std::pair<const char*, ::Tessary::Table::ITable* (*)()>>& " << cls
      << "::GetAllTables() {\n";
    o << "    static const ::std::vector<::std::pair<const char*, ::Tessary::Table::ITable* (*)()>> tables{\n";
    for (const auto& s : sheets) {
        const std::string& n = s.decl->name;
        // A lambda without captures converts to the plain function pointer of the pair. Building
        // the list loads nothing; a table loads when its entry is called.
        o << "        {\"Table" << n << "\", []() -> ::Tessary::Table::ITable* { return GetTable" << n << "(); }},\n";
    }
    o << "    };\n    return tables;\n}\n\n}  // namespace Tessary::Table\n";
    return o.str();
}

// One source per sheet, including only that sheet's container, so a changed row class does not
// recompile the access code of the other tables. It defines the cached pointer, the owner behind
// it, the reset and the lookups.
std::string AccessSource(const Manifest& manifest, const GeneratedSheet& sheet, const CodePaths& paths) {
    const std::string cls = AccessClass(manifest);
    const std::string& n = sheet.decl->name;
    const std::string dict = "::Tessary::SerializeDictionaryString<Table" + n + "Data>";
    std::ostringstream o;
    o << HEADER << "#include \"" << paths.includePrefix << "/" << cls << ".h\"\n\n";
    o << "#include <memory>\n\n";
    o << "#include \"Tessary/Singleton/SingletonRegistry.h\"\n#include \"Tessary/table/TableAssetLoader.h\"\n";
    o << "#include \"platform/engine/Debug.h\"\n";
    o << "#include \"" << paths.includePrefix << "/Table" << n << ".h\"\n\n";
    o << "namespace Tessary::Table {\nnamespace {\n\n";
    o << "::std::unique_ptr<Table" << n << "> ownedTable" << n << ";\n\n";
    o << "// Joins the shared reset, so each test starts with the table unloaded.\n";
    // The cached pointer is cleared along with its owner. If only the owner were reset, the next
    // GetTable call would hand out a pointer to a destroyed table.
    o << "void ResetTable" << n << "() {\n    " << cls << "::tableTable" << n << " = nullptr;\n    ownedTable" << n
      << ".reset();\n}\n\n}  // namespace\n\n";
    o << "Table" << n << "* " << cls << "::tableTable" << n << " = nullptr;\n\n";
    o << "Table" << n << "* " << cls << "::GetTable" << n << "() {\n";
    // The pointer doubles as the loaded flag. After a failed load it is still null, so the next
    // call tries again; after a reset it is null too, and the next lookup loads and enrols anew.
    o << "    if (tableTable" << n << " == nullptr) {\n";
    o << "        ::Tessary::SingletonRegistry::Enrol(&ResetTable" << n << ");\n";
    o << "        // The cache is set before the rows initialise, so a row that looks into its own table finds it.\n";
    o << "        tableTable" << n << " = ::Tessary::Table::TableAssetLoader::Load<Table" << n << ">(\"Table" << n
      << "\", ownedTable" << n << ");\n";
    o << "        if (tableTable" << n << " != nullptr) {\n";
    // Rows initialise one after another in dictionary order. A row that looks up a later row of
    // its own table gets one whose Initialize has not run yet.
    o << "            for (auto& entry : tableTable" << n << "->tableDatas()) entry.second.Initialize();\n";
    o << "        }\n    }\n    return tableTable" << n << ";\n}\n\n";
    o << dict << "* " << cls << "::Table" << n << "Dictionary() {\n";
    o << "    Table" << n << "* table = GetTable" << n << "();\n";
    // A table that cannot be loaded gives null here, and the lookup below then returns null
    // without the warning for a missing key.
    o << "    return table == nullptr ? nullptr : &table->tableDatas();\n}\n\n";
    o << dict << "* " << cls << "::GetTable" << n << "Dictionary() { return Table" << n << "Dictionary(); }\n\n";
    o << "Table" << n << "Data* " << cls << "::GetTable" << n << "Data(const ::std::string& key) {\n";
    o << "    " << dict << "* datas = Table" << n << "Dictionary();\n";
    o << "    if (datas == nullptr) return nullptr;\n";
    // The row returned is the one stored in the table, not a copy, so its address is good only
    // until the table is reset.
    o << "    if (const auto it = datas->find(key); it != datas->end()) return &it->second;\n";
    // The silent option removes only this warning. The wrapper's Get logs its own error for a
    // missing row in either case.
    if (!sheet.decl->silent) {
        o << "    ::platform::Debug::LogWarning(\"Not Find Table" << n << "Data // KeyName : \" + key);\n";
    }
    o << "    return nullptr;\n}\n";
    if (sheet.decl->byIndex) {
        o << "\n// Rows by position come from the stored value list, which a loaded table no longer keeps.\n";
        o << "Table" << n << "Data* " << cls << "::GetTable" << n << "Data(int) {\n";
        o << "    (void)GetTable" << n << "();\n    return nullptr;\n}\n";
    }
    o << "\n}  // namespace Tessary::Table\n";
    return o.str();
}

// Written only for sheets without the nowrapper option. It puts short free functions in a
// namespace named after the sheet, which hand-written code can reopen to add more.
std::string WrapperHeader(const Manifest& manifest, const GeneratedSheet& sheet, const CodePaths& paths) {
    const std::string& n = sheet.decl->name;
    std::ostringstream o;
    o << "#pragma once\n" << HEADER << "\n";
    o << "#include <string>\n\n";
    o << "#include \"" << paths.includePrefix << "/" << AccessClass(manifest) << ".h\"\n";
    o << "#include \"" << paths.includePrefix << "/Table" << n << ".h\"\n\n";
    o << "// The generated half of the wrapper: write nothing here. The table's own operations go in the\n";
    o << "// hand-written half, which reopens this namespace.\n";
    o << "namespace Tables::" << n << " {\n\n";
    o << "::Tessary::Table::Table" << n << "* Db();\n";
    o << "// The rows in sheet order; empty while the table cannot be loaded.\n";
    o << "::Tessary::SerializeDictionaryString<::Tessary::Table::Table" << n << "Data>& datas();\n";
    o << "// The row, or null with the table error logged.\n";
    o << "::Tessary::Table::Table" << n << "Data* Get(const ::std::string& key);\n\n";
    o << "}  // namespace Tables::" << n << "\n";
    return o.str();
}

std::string WrapperSource(const Manifest& manifest, const GeneratedSheet& sheet, const CodePaths& paths) {
    const std::string& n = sheet.decl->name;
    const std::string cls = "::Tessary::Table::" + AccessClass(manifest);
    const std::string dict = "::Tessary::SerializeDictionaryString<::Tessary::Table::Table" + n + "Data>";
    std::ostringstream o;
    o << HEADER << "#include \"" << paths.includePrefix << "/Tables" << n << ".h\"\n\n";
    o << "#include \"Tessary/Log/LogEx.h\"\n\n";
    o << "namespace Tables::" << n << " {\n\n";
    o << "::Tessary::Table::Table" << n << "* Db() { return " << cls << "::GetTable" << n << "(); }\n\n";
    o << dict << "& datas() {\n";
    // datas() returns a reference, so it needs something to refer to when there is no table. The
    // static object outlives the call, where a local one would leave the reference dangling.
    o << "    static " << dict << " none;\n";
    o << "    ::Tessary::Table::Table" << n << "* db = Db();\n";
    o << "    return db == nullptr ? none : db->tableDatas();\n}\n\n";
    o << "::Tessary::Table::Table" << n << "Data* Get(const ::std::string& key) {\n";
    o << "    ::Tessary::Table::Table" << n << "Data* row = " << cls << "::GetTable" << n << "Data(key);\n";
    o << "    if (row == nullptr) ::LogEx::E(::Log::Table, \"Table Key Error Or Data was not Bind \" + key);\n";
    o << "    return row;\n}\n\n";
    o << "}  // namespace Tables::" << n << "\n";
    return o.str();
}

// Puts the keys of all keyed sheets into one struct, which is why Run refuses a key that two of
// these sheets share.
std::string KeysHeader(const Manifest& manifest, const std::vector<GeneratedSheet>& sheets) {
    std::ostringstream o;
    o << "#pragma once\n" << HEADER << "\n";
    o << "namespace Tessary::Table {\n\n";
    o << "// Every row key of the keyed sheets, in workbook order; each constant's name is its value.\n";
    o << "struct " << manifest.keysClass << " {\n";
    for (const auto& s : sheets) {
        // A sheet marked nokeys adds nothing, so its row keys need not be C++ names or differ from
        // those of other sheets.
        if (!s.decl->keys) continue;
        o << "    // " << s.decl->name << "\n";
        for (const auto& row : s.schema.rows) {
            const std::string& key = row.datas[0];
            // The key is pasted twice, as a name and as a literal. Sword_01 gives: static
            // constexpr const char Sword_01[] = "Sword_01"; so it has to pass CheckIdentifier
            // first.
            o << "    static constexpr const char " << key << "[] = \"" << key << "\";\n";
        }
    }
    o << "};\n\n}  // namespace Tessary::Table\n";
    return o.str();
}

}  // namespace

// An Int column gives ::std::int32_t, as a list ::std::vector<::std::int32_t>, and as a 2D list a
// vector of such vectors. The reader chosen by ReaderName must return exactly this type.
std::string CodeGen::DeclaredType(const FieldInfo& info, const Manifest& manifest) {
    const std::string element = ElementType(info, manifest);
    if (info.isList) return "::std::vector<" + element + ">";
    if (info.is2DList) return "::std::vector<::std::vector<" + element + ">>";
    return element;
}

std::string CodeGen::ReaderName(const FieldInfo& info, const Manifest& manifest) {
    const std::string stem = Stem(info.type);
    // 2D lists go through two template readers that take the element type as argument, enums
    // included, so no reader is named per type. Vectors, colours and asset types use the Keep
    // variant.
    if (info.is2DList) {
        const bool keeps = info.type == BasicFieldType::Vector2 || info.type == BasicFieldType::Vector3 ||
                           info.type == BasicFieldType::Vector4 || info.type == BasicFieldType::Color ||
                           Tessary::Table::IsAssetType(info.type);
        return std::string(keeps ? "GetKeepTwoDList<" : "GetTwoDList<") + ElementType(info, manifest) + ">";
    }
    // Enum readers need the C++ type as a template argument, because the stem alone does not say
    // which enum is meant.
    if (info.type == BasicFieldType::Enum) {
        return std::string(info.isList ? "GetEnumList<" : "GetEnum<") + ElementType(info, manifest) + ">";
    }
    // The remaining types have a reader per type: an Int column reads with GetInt, a list of them
    // with GetIntList.
    return "Get" + stem + (info.isList ? "List" : "");
}

// Gives three files for the workbook, then four per sheet and two more for a wrapper. Two sheets,
// one of them marked nowrapper, make 3 + 6 + 4 = 13 files. The sheets' decl pointers must be set,
// and the order of the sheets becomes the order of the table list and the key constants.
std::map<std::string, std::string> CodeGen::Generate(const Manifest& manifest,
                                                     const std::vector<GeneratedSheet>& sheets,
                                                     const CodePaths& paths) {
    std::map<std::string, std::string> files;
    const std::string cls = AccessClass(manifest);
    files[cls + ".h"] = AccessHeader(manifest, sheets);
    files[cls + ".cpp"] = AccessListSource(manifest, sheets, paths);
    files[manifest.keysClass + ".h"] = KeysHeader(manifest, sheets);
    for (const auto& s : sheets) {
        const std::string& n = s.decl->name;
        files["BaseTable" + n + "Data.h"] = SchemaHeader(s, manifest);
        files["BaseTable" + n + "Data.cpp"] = SchemaSource(s, manifest, paths);
        files["Table" + n + ".h"] = ContainerHeader(s, paths);
        files[cls + "_Table" + n + ".cpp"] = AccessSource(manifest, s, paths);
        if (s.decl->wrapper) {
            files["Tables" + n + ".h"] = WrapperHeader(manifest, s, paths);
            files["Tables" + n + ".cpp"] = WrapperSource(manifest, s, paths);
        }
    }
    return files;
}

}  // namespace tablegen
