/*
 * Checks the way from CSV text to a table schema. The reader splits the text into a grid of string
 * cells, and the header code finds the name and type rows by their markers in column A. It then
 * describes each column, decides which columns to skip, and keeps the data rows that have a key,
 * reduced to the kept columns. Failures come back as an empty optional together with an error
 * text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/table/CsvSheetReader.h"
#include "Tessary/table/SheetHeader.h"

using Tessary::Table::BasicFieldType;
using Tessary::Table::FieldInfo;
using Tessary::Table::SheetGrid;
using Tessary::Table::SheetHeader;

namespace {

// Reports a read failure with its text and hands back an empty grid, so the caller can go on.
// EXPECT is needed because ASSERT macros return without a value and cannot be used here.
SheetGrid Grid(const char* csv) {
    std::string error;
    auto grid = Tessary::Table::CsvSheetReader::Read(csv, error);
    EXPECT_TRUE(grid.has_value()) << error;
    return grid.value_or(SheetGrid{});
}

TEST(SheetHeaderTest, TypeCellsNameKindsListsAndEnums) {
    struct Case {
        const char* cell;
        BasicFieldType type;
        bool isList;
        bool is2D;
        bool custom;
        const char* enumName;
    };
    // A list prefix is taken off first and the rest is matched as a type without regard to case.
    // list2d_ sets only the 2D flag, not isList as well. After enum_ the remainder is kept as the
    // enum's name, and an unknown word such as "money" becomes a custom type rather than an error.
    const Case cases[] = {
        {"int", BasicFieldType::Int, false, false, false, ""},
        {"INT", BasicFieldType::Int, false, false, false, ""},
        {"list_string", BasicFieldType::String, true, false, false, ""},
        {"list_INT", BasicFieldType::Int, true, false, false, ""},
        {"LIST_int", BasicFieldType::Undefined, false, false, true, ""},  // the prefix is case-sensitive
        {"list_enum_WorldType", BasicFieldType::Enum, true, false, false, "WorldType"},
        {"enum_Shade", BasicFieldType::Enum, false, false, false, "Shade"},
        {"list2d_int", BasicFieldType::Int, false, true, false, ""},
        {"vector2", BasicFieldType::Vector2, false, false, false, ""},
        {"Color", BasicFieldType::Color, false, false, false, ""},
        {"Texture", BasicFieldType::Texture, false, false, false, ""},
        {"money", BasicFieldType::Undefined, false, false, true, ""},
    };
    for (const auto& c : cases) {
        // A fresh record for each cell, so flags from the case before cannot carry over.
        FieldInfo info;
        SheetHeader::ReadTypeCell(c.cell, info);
        EXPECT_EQ(info.type, c.type) << c.cell;
        EXPECT_EQ(info.isList, c.isList) << c.cell;
        EXPECT_EQ(info.is2DList, c.is2D) << c.cell;
        EXPECT_EQ(info.isCustom, c.custom) << c.cell;
        EXPECT_EQ(info.enumName, c.enumName) << c.cell;
    }
}

TEST(SheetHeaderTest, EmptyAndMarkedColumnsAreSkippedAndColumnAIsTheKey) {
    // The first row's "//" marks column 2 for skipping, although it stands above the header rows.
    // The "//" in column A of the second row comments out that row and does not skip the key
    // column.
    const auto grid = Grid(
        ",,//,,\n"
        "//,a comment row,,,\n"
        "id,no,gone,,name\n"  // a row before the headers: only its "//" cells count
        "DB_FIELD_NAMES,no,gone,notype,name\n"
        "DB_FIELD_TYPES,int,int,,string\n");
    const auto infos = SheetHeader::CreateFieldInfos(grid);
    ASSERT_EQ(infos.size(), 5u);
    // Column A holds the row markers where other columns hold a name and a type, so field 0 gets
    // the fixed name "key" and type String.
    EXPECT_EQ(infos.at(0).name, "key");
    EXPECT_EQ(infos.at(0).type, BasicFieldType::String);
    EXPECT_FALSE(infos.at(0).skip);
    EXPECT_FALSE(infos.at(1).skip);
    EXPECT_TRUE(infos.at(2).skip);  // marked "//"
    EXPECT_TRUE(infos.at(3).skip);  // no type
    EXPECT_EQ(infos.at(4).name, "name");
}

TEST(SheetHeaderTest, BuildSchemaKeepsDataRowsWithTheirKeptCells) {
    // Column 2 has a type but no name, so it is dropped and its 9s vanish from the rows. The
    // commented row and the one with a blank key are left out, the key "  A_1 " is trimmed, the
    // short row A_2 is filled up with an empty cell, and "extra" lies beyond the header and is
    // ignored.
    const auto grid = Grid(
        "DB_FIELD_NAMES,no,,name\n"
        "DB_FIELD_TYPES,int,int,string\n"
        "//,commented,,\n"
        "  A_1 ,1,9,first\n"
        ",2,9,no key\n"
        "A_2,2\n"
        "A_3,3,9,third,extra\n");
    std::string error;
    const auto schema = SheetHeader::BuildSchema("Sample", grid, error);
    ASSERT_TRUE(schema.has_value()) << error;
    ASSERT_EQ(schema->fieldInfos.size(), 3u);
    EXPECT_EQ(schema->fieldInfos[1].name, "no");
    EXPECT_EQ(schema->fieldInfos[2].name, "name");
    ASSERT_EQ(schema->rows.size(), 3u);
    EXPECT_EQ(schema->rows[0].datas, (std::vector<std::string>{"A_1", "1", "first"}));
    EXPECT_EQ(schema->rows[1].datas, (std::vector<std::string>{"A_2", "2", ""}));
    EXPECT_EQ(schema->rows[2].datas, (std::vector<std::string>{"A_3", "3", "third"}));
}

TEST(SheetHeaderTest, SheetWithoutAHeaderRowIsRefused) {
    std::string error;
    EXPECT_FALSE(SheetHeader::BuildSchema("Sample", Grid("DB_FIELD_NAMES,no\nA_1,1\n"), error).has_value());
    // The message has to name the marker that was not found.
    EXPECT_NE(error.find("DB_FIELD_TYPES"), std::string::npos);
}

TEST(SheetHeaderTest, RowKeysSkipBlanksCommentsAndMarkers) {
    EXPECT_EQ(SheetHeader::RowKey({"  Chapter_1  ", "x"}), "Chapter_1");
    // The cell is trimmed before it is compared, so a padded "//" still counts as a comment.
    EXPECT_FALSE(SheetHeader::RowKey({"  //  "}).has_value());
    EXPECT_FALSE(SheetHeader::RowKey({"DB_FIELD_TYPES"}).has_value());
    EXPECT_FALSE(SheetHeader::RowKey({"   "}).has_value());
    // A row without any cells has no column A to read and simply has no key.
    EXPECT_FALSE(SheetHeader::RowKey({}).has_value());
}

TEST(CsvSheetReaderTest, ReadsStandardQuotingAndLineEnds) {
    std::string error;
    // The leading byte order mark must not end up in the first cell. Inside quotes, commas and
    // line breaks are text and a doubled quote stands for one. Both \r\n and \n end a row, a
    // trailing comma adds an empty cell, a blank line gives a row of one empty cell, and the last
    // row needs no line end.
    const auto grid = Tessary::Table::CsvSheetReader::Read(
        "\xEF\xBB\xBFk,\"a,b\",\"say \"\"hi\"\"\"\r\nk2,\"two\nlines\",\r\n\nk3", error);
    ASSERT_TRUE(grid.has_value());
    ASSERT_EQ(grid->size(), 4u);
    EXPECT_EQ((*grid)[0], (std::vector<std::string>{"k", "a,b", "say \"hi\""}));
    EXPECT_EQ((*grid)[1], (std::vector<std::string>{"k2", "two\nlines", ""}));
    EXPECT_EQ((*grid)[2], (std::vector<std::string>{""}));
    EXPECT_EQ((*grid)[3], (std::vector<std::string>{"k3"}));
}

TEST(CsvSheetReaderTest, UnclosedQuoteIsAnErrorWithItsLine) {
    std::string error;
    EXPECT_FALSE(Tessary::Table::CsvSheetReader::Read("a,b\nc,\"open\nmore", error).has_value());
    EXPECT_EQ(error, "line 2: a quoted cell is never closed");
}

}  // namespace
