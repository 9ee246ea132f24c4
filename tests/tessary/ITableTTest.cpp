/*
 * Drives a small row type and its table through imports from sheets built in memory, then checks
 * the schema comparison and the JSON asset reader. Import finds the column of each schema field by
 * name and hands SetData the cells in schema order behind the key, so a sheet may hold its columns
 * in another order. The asset tests count error lines as well as rows, because a row left out is
 * reported in the log and not in the result. The loader's root folder and its keep-sheets switch
 * are static, so the last test sets them and puts them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Tessary/table/DBHelper.h"
#include "Tessary/table/ITableT.h"
#include "Tessary/table/TableAssetLoader.h"
#include "platform/engine/LogCapture.h"
#include "support/TempHome.h"

namespace {

using Tessary::Table::DBHelper;
using Tessary::Table::FieldInfo;

FieldInfo Field(std::string name, Tessary::Table::BasicFieldType type) {
    FieldInfo info;
    info.name = std::move(name);
    info.type = type;
    return info;
}

// A row schema written the way the generator writes one.
class SampleRow : public Tessary::Table::ITableData {
public:
    int32_t no() const { return _no; }
    const std::string& name() const { return _name; }
    // Cell 0 is the key and the fields follow in the order of SchemaFields, so field i sits at
    // cell i + 1. Changing the order in one of the two places alone would read no from the name
    // text.
    void SetData(const std::vector<std::string>& list) override {
        _key = DBHelper::GetString(DBHelper::Cell(list, 0), _key);
        _no = DBHelper::GetInt(DBHelper::Cell(list, 1), _no);
        _name = DBHelper::GetString(DBHelper::Cell(list, 2), _name);
    }
    // The key is not listed, as SetData takes it from cell 0 by itself. The vector is built on the
    // first call and lives until the program ends, so the returned reference stays valid.
    static const std::vector<FieldInfo>& SchemaFields() {
        static const std::vector<FieldInfo> fields{Field("no", Tessary::Table::BasicFieldType::Int),
                                                   Field("name", Tessary::Table::BasicFieldType::String)};
        return fields;
    }

private:
    int32_t _no{};
    std::string _name;
};

class SampleTable : public Tessary::Table::ITableT<SampleRow> {
public:
    // Hands out the storage itself, which lets a test plant an entry before it imports.
    Datas& tableDatas() override { return datas; }

private:
    Datas datas;
};

// Declares all columns as String, whatever the row's own field types are. The default order puts
// name before no, the reverse of SampleRow's schema, so a correct import proves the lookup by
// name. Rows are not padded or checked against the columns, so tests can pass short and long ones.
Tessary::Table::SerializeTableSchema Sheet(std::vector<std::vector<std::string>> rows,
                                           std::vector<std::string> columns = {"key", "name", "no"}) {
    Tessary::Table::SerializeTableSchema sheet;
    sheet.sheetName = "Sample";
    for (auto& c : columns) sheet.fieldInfos.push_back(Field(c, Tessary::Table::BasicFieldType::String));
    for (auto& r : rows) sheet.rows.push_back({r});
    return sheet;
}

TEST(ITableTTest, ImportFindsColumnsByNameAndKeepsTheFirstOfARepeatedKey) {
    SampleTable table;
    // An entry from before the import. It has to be gone afterwards, since Import replaces the
    // content and does not add to it.
    table.tableDatas().insert_or_assign("Old", SampleRow{});
    EXPECT_TRUE(table.Import(Sheet({{"A_1", "one", "1"}, {"A_2", "two", "2"}, {"A_1", "again", "3"}})));
    // Three rows give two entries: the repeated A_1 is passed over without failing the import, and
    // its values "again" and 3 are not taken.
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(table.GetKeysEnumerator(), (std::vector<std::string>{"A_1", "A_2"}));
    EXPECT_EQ(table.GetData("A_1")->name(), "one");
    EXPECT_EQ(table.GetData("A_1")->no(), 1);
    EXPECT_EQ(table.GetData("Old"), nullptr);
    EXPECT_EQ(table.GetITableData("A_2"), table.GetData("A_2"));
}

TEST(ITableTTest, RowWithAnExtraCellEndsTheImportKeepingEarlierRows) {
    SampleTable table;
    // A_3 has four cells for three columns. The import stops there, so A_4 is not stored although
    // it is well formed.
    EXPECT_FALSE(table.Import(Sheet({{"A_1", "one", "1"}, {"A_2", "two", "2"}, {"A_3", "three", "3", "x"},
                                     {"A_4", "four", "4"}})));
    EXPECT_EQ(table.GetKeysEnumerator(), (std::vector<std::string>{"A_1", "A_2"}));
}

TEST(ITableTTest, FieldWithoutAColumnEndsTheImport) {
    SampleTable table;
    // The schema asks for a column called no, which this sheet calls number.
    EXPECT_FALSE(table.Import(Sheet({{"A_1", "one", "1"}}, {"key", "name", "number"})));
    EXPECT_EQ(table.Count(), 0);
}

TEST(ITableTTest, ShortRowReadsItsMissingCellsAsEmpty) {
    SampleTable table;
    platform::LogCapture log;
    // One cell after the key: only the first field (no) is read, from its column, which the row lacks.
    EXPECT_TRUE(table.Import(Sheet({{"A_1", "one"}})));
    // The text "one" is in the row, yet name stays empty: the count of cells after the key decides
    // how many schema fields are read. The column of no is index 2, past the end of a two-cell
    // row, so it gives 0 and an error line while the import still succeeds.
    EXPECT_EQ(table.GetData("A_1")->name(), "");
    EXPECT_EQ(table.GetData("A_1")->no(), 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "int 칼럼에"));
}

TEST(ITableTTest, SchemaCheckComparesColumnsWithTheGeneratedFields) {
    // The first cell of each row is its label. The column with an empty name does not count, so
    // no, blank, name still matches the schema.
    const auto columns = DBHelper::CreateFieldInfos({{"DB_FIELD_NAMES", "no", "", "name"},
                                                     {"DB_FIELD_TYPES", "int", "int", "string"}});
    EXPECT_TRUE(DBHelper::IsScriptColummEquls(SampleRow::SchemaFields(), columns));
    // The same two columns swapped: unlike Import, this check minds the order.
    const auto reordered = DBHelper::CreateFieldInfos({{"DB_FIELD_NAMES", "name", "no"},
                                                       {"DB_FIELD_TYPES", "string", "int"}});
    EXPECT_FALSE(DBHelper::IsScriptColummEquls(SampleRow::SchemaFields(), reordered));
    const auto retyped = DBHelper::CreateFieldInfos({{"DB_FIELD_NAMES", "no", "name"},
                                                     {"DB_FIELD_TYPES", "float", "string"}});
    EXPECT_FALSE(DBHelper::IsScriptColummEquls(SampleRow::SchemaFields(), retyped));
}

TEST(ITableTTest, BrokenAssetRowsAreLoggedAndLeftOut) {
    platform::LogCapture log;
    const auto sheet = Tessary::Table::TableAssetLoader::ReadAssetText(
        "TableSample",
        R"({"sheetName":"Sample","fieldInfos":[{"name":"key","type":"String"},{"name":"no","type":"Int"}],
            "rows":[["A_1","1"],["A_2",2],"x",[],["A_3","3"]]})");
    // Of five rows A_1 and A_3 are good. The number in place of a text, the bare string and the
    // empty array cost one error each and only their own row.
    ASSERT_TRUE(sheet.has_value());
    ASSERT_EQ(sheet->rows.size(), 2u);
    EXPECT_EQ(sheet->rows[1].datas[0], "A_3");
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 3u);

    log.Clear();
    // Here the whole text is refused, with one error each: first valid JSON of the wrong shape,
    // then a text that breaks off after a key.
    EXPECT_FALSE(Tessary::Table::TableAssetLoader::ReadAssetText("TableSample", "[[[[[[[[[[1]]]]]]]]]]").has_value());
    EXPECT_FALSE(Tessary::Table::TableAssetLoader::ReadAssetText("TableSample", "{\"rows\":").has_value());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u);
}

// The test programs keep each asset's sheet across their resets; the game reads a table once and keeps none.
TEST(ITableTTest, AKeptSheetIsImportedAgainOnlyWhenItsFileChanges) {
    using Tessary::Table::TableAssetLoader;
    testsupport::TempHome home;
    // The stream is a temporary that closes at the end of the statement, so the new text is on
    // disk before the next read.
    const auto write = [&](const std::string& rows) {
        std::ofstream(home.folder / "TableSample.json", std::ios::trunc)
            << R"({"sheetName":"Sample","fieldInfos":[{"name":"key","type":"String"}],"rows":[)" << rows << "]}";
    };
    std::filesystem::create_directories(home.folder);
    TableAssetLoader::SetRoot(home.folder);
    TableAssetLoader::KeepSheets(true);
    write(R"(["A_1"],"x")");
    platform::LogCapture log;
    // The file is not touched between the two reads, so the second must give the same row and the
    // same error line as the first, whether or not it comes from the kept sheet.
    for (int read = 0; read < 2; ++read) {
        const auto sheet = TableAssetLoader::ReadAsset("TableSample");
        ASSERT_TRUE(sheet.has_value());
        ASSERT_EQ(sheet->rows.size(), 1u);
        EXPECT_EQ(sheet->rows[0].datas[0], "A_1");
    }
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u) << "the broken row is said at every read";

    write(R"(["B_1"],["B_2"])");
    const auto changed = TableAssetLoader::ReadAsset("TableSample");
    ASSERT_TRUE(changed.has_value());
    ASSERT_EQ(changed->rows.size(), 2u);
    EXPECT_EQ(changed->rows[0].datas[0], "B_1");
    // A good sheet is still kept from the read before, and it must not be answered in place of the
    // file that no longer parses.
    write("{");
    EXPECT_FALSE(TableAssetLoader::ReadAsset("TableSample").has_value()) << "a broken file is never the kept one";

    // Both settings would otherwise carry over into tests that run later in the same program.
    TableAssetLoader::KeepSheets(false);
    TableAssetLoader::SetRoot({});
}

}  // namespace
