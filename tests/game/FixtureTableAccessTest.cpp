/*
 * Checks how the generated table accessors load, cache and report, using the fixture workbook and
 * tables written on the spot. The first call of a getter loads the asset from the root folder, or
 * takes a container registered with the resources, then initialises its rows; later calls return
 * the same container. The Tables wrappers sit on top of those getters and add an error of their
 * own for a missing key. The root and the row counters are static state, so each test begins by
 * resetting them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Tessary/table/TableAssetLoader.h"
#include "game/tables/TableOtherData.h"
#include "game/tables/TableProbeData.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"
#include "support/FreshEngineTest.h"
#include "tablefixture/generated/FixtureTableAccess.h"
#include "tablefixture/generated/FixtureTableKeys.h"
#include "tablefixture/generated/TableOther.h"
#include "tablefixture/generated/TableQuiet.h"
#include "tablefixture/generated/TableWide.h"
#include "tablefixture/generated/TablesProbe.h"

using Tessary::Table::FixtureTableAccess;
using Tessary::Table::FixtureTableKeys;
using Tessary::Table::TableOtherData;
using Tessary::Table::TableProbe;
using Tessary::Table::TableProbeData;
using platform::LogLevel;

namespace {

class FixtureTableAccessTest : public testsupport::FreshEngineTest {
protected:
    // The counters are static members of the row types and would otherwise carry over from the
    // test before, which the exact counts below could not bear.
    void SetUp() override {
        FreshEngineTest::SetUp();
        Tessary::Table::TableAssetLoader::SetRoot(SCRAPLINE_FIXTURE_TABLES);
        TableProbeData::initializeCount = 0;
        TableOtherData::initializeCount = 0;
    }
    // One test registers its own TableProbe; left in place, it would stand in for the asset in the
    // tests after it. The table root goes back to empty for the same reason.
    void TearDown() override {
        platform::Resources::Remove<TableProbe>("TableProbe");
        Tessary::Table::TableAssetLoader::SetRoot({});
        FreshEngineTest::TearDown();
    }
};

TEST_F(FixtureTableAccessTest, FirstLookupLoadsAndInitialisesEveryRowOnce) {
    TableProbe* table = FixtureTableAccess::GetTableProbe();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(TableProbeData::initializeCount, 3);
    // The rows read the Other table while initialising: it loaded whole, with its own pass, on the way.
    EXPECT_EQ(TableOtherData::initializeCount, 2);
    EXPECT_EQ(FixtureTableAccess::GetTableProbeData("Probe_1")->otherWeight, 10);
    EXPECT_EQ(FixtureTableAccess::GetTableProbeData("Probe_2")->otherWeight, 20);

    // Repeated access through either route gives the cached container; the unchanged counters show
    // that no row was initialised twice.
    EXPECT_EQ(FixtureTableAccess::GetTableProbe(), table);
    EXPECT_EQ(FixtureTableAccess::GetTableProbeDictionary(), &table->tableDatas());
    EXPECT_EQ(Tables::Probe::Db(), table);
    EXPECT_EQ(TableProbeData::initializeCount, 3);
    EXPECT_EQ(TableOtherData::initializeCount, 2);
    // Every lookup hands out the same row.
    EXPECT_EQ(Tables::Probe::Get("Probe_1"), FixtureTableAccess::GetTableProbeData("Probe_1"));
}

TEST_F(FixtureTableAccessTest, RowsKeepSheetOrderAndTheirCellValues) {
    const auto& datas = Tables::Probe::datas();
    std::vector<std::string> keys;
    for (const auto& [key, row] : datas) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Probe_1", "Probe_2", "Probe_3"}));
    EXPECT_EQ(FixtureTableAccess::GetTableProbe()->GetKeysEnumerator(), keys);
    EXPECT_EQ(FixtureTableAccess::GetTableProbe()->Count(), 3);

    const TableProbeData* first = Tables::Probe::Get(FixtureTableKeys::Probe_1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Key(), "Probe_1");
    EXPECT_EQ(first->no(), 1);
    EXPECT_EQ(first->nameKey(), "Lo_Probe_1");
    EXPECT_EQ(first->kind(), FixtureKind::Main);
    EXPECT_EQ(first->tags(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(first->nums(), (std::vector<int32_t>{1}));
    EXPECT_FLOAT_EQ(first->spot().x, 1.5f);
    EXPECT_FLOAT_EQ(first->spot().y, 2.0f);
    EXPECT_TRUE(first->flag());
    EXPECT_DOUBLE_EQ(first->ratio(), 0.25);

    const TableProbeData* second = Tables::Probe::Get("Probe_2");
    EXPECT_EQ(second->kind(), FixtureKind::Side);  // names in any case
    EXPECT_TRUE(second->tags().empty());
    EXPECT_EQ(second->nums(), (std::vector<int32_t>{3, 4}));
    EXPECT_FALSE(second->flag());

    // The key cell had blanks around it; key constant and row key agree.
    EXPECT_STREQ(FixtureTableKeys::Probe_3, "Probe_3");
    const TableProbeData* third = Tables::Probe::Get(FixtureTableKeys::Probe_3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->kind(), FixtureKind::Side);  // by number
    EXPECT_EQ(third->otherWeight, -1);
}

TEST_F(FixtureTableAccessTest, EveryOtherColumnKindReadsItsCell) {
    const Tessary::Table::TableWideData* row = FixtureTableAccess::GetTableWideData("Wide_1");
    ASSERT_NE(row, nullptr);
    // Both values are out of reach for the next smaller type: -9000000000 does not fit in 32 bits,
    // and 18000000000000000000 exceeds the signed 64-bit maximum of about 9.22e18, so a narrower
    // parse would show.
    EXPECT_EQ(row->big(), -9000000000LL);
    EXPECT_EQ(row->ubig(), 18000000000000000000ULL);
    EXPECT_FLOAT_EQ(row->pos().z, 3);
    EXPECT_FLOAT_EQ(row->quad().w, 4);
    EXPECT_FLOAT_EQ(row->tint().g, 1);
    EXPECT_FLOAT_EQ(row->tint().a, 1);
    EXPECT_EQ(row->icon(), "UI/Icon/Wide");
    EXPECT_TRUE(row->grid().empty());
    EXPECT_EQ(row->kinds(), (std::vector<FixtureKind>{FixtureKind::Main, FixtureKind::Side}));
    ASSERT_EQ(row->path().size(), 2u);
    EXPECT_FLOAT_EQ(row->path()[1].y, 4);
    ASSERT_EQ(row->tints().size(), 2u);
    EXPECT_FLOAT_EQ(row->tints()[0].a, 0);
    EXPECT_FLOAT_EQ(row->tints()[1].b, 1);
    EXPECT_EQ(row->flags(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(row->ratios(), (std::vector<float>{0.5f, 1.5f}));
    EXPECT_TRUE(row->spots().empty());
    EXPECT_FLOAT_EQ(row->share(), 0.75f);
    EXPECT_STREQ(FixtureTableKeys::Wide_1, "Wide_1");
}

TEST_F(FixtureTableAccessTest, MissingKeyWarnsThenTheWrapperErrs) {
    platform::LogCapture log;
    EXPECT_EQ(FixtureTableAccess::GetTableProbeData("probe_1"), nullptr);  // keys are case-sensitive
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, "Not Find TableProbeData // KeyName : probe_1");

    log.Clear();
    // The wrapper calls the accessor first, so one miss leaves two lines, the accessor's warning
    // and then the wrapper's error. The log is cleared beforehand to keep the count exact.
    EXPECT_EQ(Tables::Probe::Get("Probe_9"), nullptr);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, "Not Find TableProbeData // KeyName : Probe_9");
    EXPECT_EQ(log.Lines()[1].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[1].text, "[Table] Table Key Error Or Data was not Bind Probe_9");
}

// Quiet is a table whose lookups do not warn, so the null result is the caller's sole sign of a
// miss.
TEST_F(FixtureTableAccessTest, SilentTableMissesWithoutAWord) {
    platform::LogCapture log;
    ASSERT_NE(FixtureTableAccess::GetTableQuiet(), nullptr);
    EXPECT_NE(FixtureTableAccess::GetTableQuietData("1"), nullptr);
    EXPECT_EQ(FixtureTableAccess::GetTableQuietData("2"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FixtureTableAccessTest, MissingAssetIsSaidOnceAndRetriedAndTheWrapperErrs) {
    const auto empty = std::filesystem::temp_directory_path() / "scrapline-no-tables";
    std::filesystem::create_directories(empty);
    Tessary::Table::TableAssetLoader::SetRoot(empty);
    platform::LogCapture log;
    EXPECT_EQ(FixtureTableAccess::GetTableProbe(), nullptr);
    EXPECT_EQ(FixtureTableAccess::GetTableProbe(), nullptr);
    EXPECT_EQ(FixtureTableAccess::GetTableProbeDictionary(), nullptr);
    EXPECT_EQ(FixtureTableAccess::GetTableProbeData("Probe_1"), nullptr);
    EXPECT_TRUE(Tables::Probe::datas().empty());
    // Five requests met the missing asset, yet one line was logged. The dictionary getter passes
    // the null on, while the wrapper's datas() gives an empty dictionary that can be iterated.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "[Table] The table asset TableProbe is missing (" +
                                       (empty / "TableProbe.json").string() + "); its table stays empty");

    log.Clear();
    EXPECT_EQ(Tables::Probe::Get("Probe_1"), nullptr);
    // With no table loaded the accessor has nothing to search and stays silent, so the wrapper's
    // error stands alone; with a loaded table there would be a warning before it.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "[Table] Table Key Error Or Data was not Bind Probe_1");

    // Once the asset is there, the next call loads it.
    Tessary::Table::TableAssetLoader::SetRoot(SCRAPLINE_FIXTURE_TABLES);
    // What is remembered from the failure is that it was logged; no table was cached, so the
    // getter tries again.
    ASSERT_NE(FixtureTableAccess::GetTableProbe(), nullptr);
    EXPECT_EQ(TableProbeData::initializeCount, 3);
}

TEST_F(FixtureTableAccessTest, AssetOfAnOlderSheetKeepsTheRowsBeforeTheMisfitAndSaysSo) {
    const auto folder = std::filesystem::temp_directory_path() / "scrapline-stale-tables";
    std::filesystem::create_directories(folder);
    {
        // The inner block closes the stream, so the text is on disk before the getter reads it.
        std::ofstream asset(folder / "TableOther.json", std::ios::trunc);
        // The third row has three cells for two columns. Reading stops there, so Other_4 is lost
        // as well although it would fit.
        asset << R"({"sheetName":"Other","fieldInfos":[{"name":"key","type":"String"},{"name":"weight","type":"Int"}],
                    "rows":[["Other_1","1"],["Other_2","2"],["Other_3","3","extra"],["Other_4","4"]]})";
    }
    Tessary::Table::TableAssetLoader::SetRoot(folder);
    platform::LogCapture log;
    ASSERT_NE(FixtureTableAccess::GetTableOther(), nullptr);
    EXPECT_EQ(FixtureTableAccess::GetTableOther()->GetKeysEnumerator(),
              (std::vector<std::string>{"Other_1", "Other_2"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[Table] The table asset TableOther does not fit its row schema; the rows after the "
                             "first 2 are left out"));
    std::filesystem::remove_all(folder);
}

TEST_F(FixtureTableAccessTest, TextInANumberColumnIsSaidWithItsTableRowAndColumnAndReadsAsZero) {
    const auto folder = std::filesystem::temp_directory_path() / "scrapline-mistyped-tables";
    std::filesystem::create_directories(folder);
    {
        std::ofstream asset(folder / "TableOther.json", std::ios::trunc);
        // Four cells for an Int column: blanks and a plus sign around 7 are accepted, a word and
        // an empty cell are not, and 9999999999 is past the 32-bit maximum of 2147483647, which
        // counts as no number instead of being clamped.
        asset << R"({"sheetName":"Other","fieldInfos":[{"name":"key","type":"String"},{"name":"weight","type":"Int"}],
                    "rows":[["Other_1"," +7 "],["Other_2","seven"],["Other_3",""],["Other_4","9999999999"]]})";
        std::ofstream wide(folder / "TableQuiet.json", std::ios::trunc);
        // The Float column treats an empty cell differently from the Int column: it reads as 0
        // without an error, so row 3 is absent from the expected list.
        wide << R"({"sheetName":"Quiet","fieldInfos":[{"name":"key","type":"String"},{"name":"value","type":"Float"}],
                   "rows":[["1","1.5"],["2","half"],["3",""]]})";
    }
    Tessary::Table::TableAssetLoader::SetRoot(folder);
    platform::LogCapture log;
    ASSERT_NE(FixtureTableAccess::GetTableOther(), nullptr);
    // The order of these two calls fixes the order of the messages: cells are checked while the
    // table loads.
    ASSERT_NE(FixtureTableAccess::GetTableQuiet(), nullptr);
    std::vector<std::string> errors;
    for (const auto& line : log.Lines()) {
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    }
    const std::string prefix = "[Table] The table asset ";
    EXPECT_EQ(errors, (std::vector<std::string>{
                          prefix + "TableOther, row Other_2, column weight: \"seven\" is not a number; read as 0",
                          prefix + "TableOther, row Other_3, column weight: \"\" is not a number; read as 0",
                          prefix + "TableOther, row Other_4, column weight: \"9999999999\" is not a number; read as 0",
                          prefix + "TableQuiet, row 2, column value: \"half\" is not a number; read as 0",
                      }));
    EXPECT_EQ(FixtureTableAccess::GetTableOtherData("Other_1")->weight(), 7);
    EXPECT_EQ(FixtureTableAccess::GetTableOtherData("Other_2")->weight(), 0);
    EXPECT_EQ(FixtureTableAccess::GetTableQuietData("2")->value(), 0.0f);
    EXPECT_EQ(FixtureTableAccess::GetTableQuietData("3")->value(), 0.0f);  // an empty real cell is 0, unsaid
    std::filesystem::remove_all(folder);
}

TEST_F(FixtureTableAccessTest, ContainerRegisteredWithTheResourcesStandsInForTheAsset) {
    auto table = std::make_unique<TableProbe>();
    TableProbeData row;
    // SetData takes the cells as text in column order, here key and number, and the remaining
    // columns are given no cell.
    row.SetData({"Fake_1", "7"});
    table->tableDatas().insert_or_assign("Fake_1", row);
    // Ownership of the table goes to the resources, and it must be registered before the first
    // getter call, since a table already cached would be returned instead.
    platform::Resources::Add<TableProbe>("TableProbe", std::move(table));

    EXPECT_EQ(Tables::Probe::datas().Count(), 1);
    EXPECT_EQ(Tables::Probe::Get("Fake_1")->no(), 7);
    // The row arrives uninitialised, and the getter runs the same pass over it as over rows from a
    // file.
    EXPECT_EQ(TableProbeData::initializeCount, 1);
}

TEST_F(FixtureTableAccessTest, EveryTableOfTheWorkbookLoadsWithoutACellError) {
    platform::LogCapture log;
    std::vector<std::string> names;
    // Each entry pairs a table name with its getter, so the loop requests the tables one after
    // another while the capture listens.
    for (const auto& [name, get] : FixtureTableAccess::GetAllTables()) {
        names.push_back(name);
        EXPECT_NE(get(), nullptr) << name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"TableProbe", "TableOther", "TableQuiet", "TableWide"}));
    // The Wide sheet's list_enum cell "main,x,Side" drops its item x silently, as list items do.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(FixtureTableAccessTest, SharedResetUnloadsEveryTable) {
    ASSERT_NE(FixtureTableAccess::GetTableProbe(), nullptr);
    Tessary::SingletonRegistry::ResetAll();
    // The static pointers must be null again after the reset; one left behind would keep the old
    // rows in use.
    EXPECT_EQ(FixtureTableAccess::tableTableProbe, nullptr);
    EXPECT_EQ(FixtureTableAccess::tableTableOther, nullptr);
    ASSERT_NE(FixtureTableAccess::GetTableProbe(), nullptr);
    // The counter is not part of the reset: three rows from the first load and three from the
    // second make 6.
    EXPECT_EQ(TableProbeData::initializeCount, 6);
}

}  // namespace
