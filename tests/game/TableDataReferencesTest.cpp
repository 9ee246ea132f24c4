// The whole authored data set, checked as the game reads it: every reference between tables holds, the order
// rules hold, and loading every table logs no cell error. The checks read the tables' runtime assets by column
// name, so they run on whichever tables the build holds; a table not authored yet is reported, and every check
// that needs it waits for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/table/TableAssetLoader.h"
#include "Tessary/Util/EnumTraits.h"
#include "rules/TutorialPageEx.h"
#include "tables/CurrencyType.h"
#include "tables/StoreProductType.h"
#include "kinds/AssetKind.h"
#include "kinds/BigsetKind.h"
#include "kinds/ManagerGrade.h"
#include "kinds/CondiAction.h"
#include "kinds/CondiCategory.h"
#include "kinds/CondiCheckType.h"
#include "kinds/ProductType.h"
#include "kinds/WorldType.h"

namespace {

using Tessary::Table::SerializeTableSchema;

// Every game table and the framework's text table.
const std::vector<std::string> ALL_TABLES{"ADS",
                                          "Badge",
                                          "Chapter",
                                          "Currency",
                                          "DailyShop",
                                          "Define",
                                          "Event",
                                          "EventPass",
                                          "Factory",
                                          "FactoryEvolution",
                                          "FactoryLvBonus",
                                          "Gacha",
                                          "GoldRush",
                                          "InApp",
                                          "Junk",
                                          "Laboratory",
                                          "LevelPass",
                                          "Localize",
                                          "LogEvent",
                                          "LogParameter",
                                          "Managers",
                                          "ManagerSkill",
                                          "ManagerUp",
                                          "Pachinko",
                                          "Package",
                                          "Pet",
                                          "PetUp",
                                          "Product",
                                          "ProfitLv",
                                          "Quest",
                                          "RankReward",
                                          "Research",
                                          "Reward",
                                          "Scrap",
                                          "Shop",
                                          "Sound",
                                          "Spine",
                                          "Staff",
                                          "Stat",
                                          "Story",
                                          "Test",
                                          "Tutorial",
                                          "Unlock",
                                          "World",
                                          "WorldInfo",
                                          "TessaryLocalization"};
// Tables that may be declared without rows.
const std::set<std::string> MAY_BE_EMPTY{"Event", "Package", "Test", "FactoryLvBonus"};

// Empty items are dropped, so "a,,b" and "a,b," both give two items and an empty cell gives none.
// Spaces are kept: "a, b" yields "a" and " b", and the second would not match a key "b".
std::vector<std::string> SplitList(const std::string& cell) {
    std::vector<std::string> items;
    std::string item;
    std::istringstream in(cell);
    while (std::getline(in, item, ',')) {
        if (!item.empty()) items.push_back(item);
    }
    return items;
}

// An enumeration cell holds a name or a number; both read as the name here.
template <Tessary::DeclaredEnum E>
std::string EnumCell(const std::string& cell) {
    // A cell that does not parse comes back unchanged, so a later comparison fails on the raw text
    // and the failure message shows what the table really holds.
    const auto value = Tessary::EnumTraits<E>::Parse(cell, true);
    return value ? std::string(Tessary::EnumName(*value)) : cell;
}

// Reads a cell that may hold a position in `names` or the name itself. With FACTORY_TYPES, "2"
// becomes "Produce"; "Produce" stops strtol at its first letter and is returned as it stands, and
// so is a number past the end such as "9".
std::string Numbered(const std::string& cell, const std::vector<std::string>& names) {
    char* end = nullptr;
    const long n = std::strtol(cell.c_str(), &end, 10);
    // The empty test has to be there: strtol on an empty cell also leaves `end` at the terminator
    // with n = 0, which would turn a blank cell into the first name.
    if (!cell.empty() && *end == '\0' && n >= 0 && static_cast<std::size_t>(n) < names.size()) return names[n];
    return cell;
}
// The position in this list is the number a cell may hold, so the order is part of the data
// format: inserting a name in the middle would shift the meaning of every number after it.
const std::vector<std::string> FACTORY_TYPES{"None", "Dismantle", "Produce", "Manufacture", "Sale", "Pachinko"};
// Ordered by number like the factory types: 0 reads as "Manager", 3 as "Asset". The spellings are
// compared with cells as they are, so they have to match the data.
const std::vector<std::string> REWARD_TYPES{"Manager", "Gacha", "Bigset",     "Asset",
                                            "ETC",     "Pet",   "DinamicPet", "Dynamic"};

// One loaded table with two lookups built from it: column name to cell position, and the set of
// first-column values that count as the row keys. Both hold copies or indices rather than pointers
// into the schema, so a Sheet can be moved without breaking them. Duplicate keys collapse into one
// entry.
struct Sheet {
    SerializeTableSchema schema;
    std::map<std::string, std::size_t> columns;
    std::set<std::string> keys;

    // Tells an absent column from an empty cell, which Cell cannot do because it returns an empty
    // string for both.
    bool Has(const std::string& column) const { return columns.contains(column); }
    // Never fails: an unknown column, or a row shorter than its header, yields a shared empty
    // string. A number read from such a cell with atoi or atof is therefore 0. The result is a
    // reference into the row or to that static string, so it stays valid while the sheet does.
    const std::string& Cell(const Tessary::Table::SerializeTableSheetRow& row, const std::string& column) const {
        static const std::string none;
        const auto it = columns.find(column);
        return it != columns.end() && it->second < row.datas.size() ? row.datas[it->second] : none;
    }
    // Distinct values of a column. If some row leaves the cell empty, the empty string is one of
    // them.
    std::set<std::string> Values(const std::string& column) const {
        std::set<std::string> out;
        for (const auto& row : schema.rows) out.insert(Cell(row, column));
        return out;
    }
};

// Holds the loaded tables for the whole suite and the helpers that read them. The tables are
// loaded once and the tests only look at them, so the tests do not depend on each other or on
// their order. A table that could not be read is simply absent from the map, and each helper has
// its own answer to that.
class TableDataReferencesTest : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite, so every asset is read a
    // single time however many tests run.
    static void SetUpTestSuite() {
        for (const auto& name : ALL_TABLES) {
            // The asset name is the table name with a prefix: "World" is read as "TableWorld".
            // When nothing comes back the table is left out of the map, and that absence is what
            // Find and Need later report.
            if (auto schema = Tessary::Table::TableAssetLoader::ReadAsset("Table" + name)) {
                Sheet sheet;
                // The schema is moved in first, and the column and key indexes below are built
                // from sheet.schema, because the local `schema` has been emptied by then.
                sheet.schema = std::move(*schema);
                // emplace keeps the first entry, so if two columns carried one name the leftmost
                // would be the one Cell reads.
                for (std::size_t c = 0; c < sheet.schema.fieldInfos.size(); ++c)
                    sheet.columns.emplace(sheet.schema.fieldInfos[c].name, c);
                // The first cell of a row is its key in every table; all reference checks rest on
                // this.
                for (const auto& row : sheet.schema.rows) sheet.keys.insert(row.datas[0]);
                sheets().emplace(name, std::move(sheet));
            }
        }
    }

    // A function-local static is built on first use, so the static helpers can share the map
    // without a separate definition outside the class.
    static std::map<std::string, Sheet>& sheets() {
        static std::map<std::string, Sheet> all;
        return all;
    }
    // Null stands for a table that is not loaded. The pointer stays valid through all the tests,
    // since map nodes do not move and nothing is added after the suite's setup.
    static const Sheet* Find(const std::string& name) {
        const auto it = sheets().find(name);
        return it != sheets().end() ? &it->second : nullptr;
    }
    // Runs a check when all its tables are there; otherwise names the missing ones in the test's record.
    static bool Need(std::initializer_list<const char*> names) {
        // All names are gathered before reporting, so one run shows the complete list of tables a
        // check waits for instead of the first one only.
        std::vector<std::string> missing;
        for (const char* n : names) {
            if (Find(n) == nullptr) missing.emplace_back(n);
        }
        if (missing.empty()) return true;
        std::string list;
        // The separator goes in front of every name but the first: "World" and "Quest" give
        // "World, Quest".
        for (const auto& m : missing) list += (list.empty() ? "" : ", ") + m;
        ::testing::Test::RecordProperty("waiting_for", list);
        // The property lands in the XML or JSON report and this line on the console. Neither marks
        // the test as failed, so a test whose checks all wait still passes.
        std::cout << "[ waiting  ] tables not authored yet: " << list << "\n";
        return false;
    }

    // Every non-empty cell (each item of a list cell) of from.column names a key of `to` (or a value of
    // to.toColumn when given).
    static void ExpectRefs(const std::string& from, const std::string& column, const std::string& to,
                           const std::string& toColumn = "",
                           std::function<bool(const Sheet&, const Tessary::Table::SerializeTableSheetRow&)> when = {}) {
        // If either table is absent the check ends quietly, without the record that Need leaves.
        // This lets the tests list their references without guarding each call.
        const Sheet* source = Find(from);
        const Sheet* target = Find(to);
        if (source == nullptr || target == nullptr) return;
        // Without this a misspelled column would read as empty cells and the check would pass
        // having compared nothing. The ASSERT leaves only this helper; the calling test goes on
        // with its next line. A misspelled toColumn shows up differently: its value set holds
        // nothing but the empty string, so every item is reported.
        ASSERT_TRUE(source->Has(column)) << from << " has no column " << column;
        // Built once per call rather than per row. With toColumn the targets are that column's
        // values, which several rows may share, as the rows of one story group do.
        const std::set<std::string> targets = toColumn.empty() ? target->keys : target->Values(toColumn);
        for (const auto& row : source->schema.rows) {
            // An unset `when` tests as false, so without a filter all rows are checked.
            if (when && !when(*source, row)) continue;
            // An empty cell splits into no items, which makes every reference optional here. Where
            // a value is required, the test has to check for it separately.
            for (const auto& item : SplitList(source->Cell(row, column))) {
                EXPECT_TRUE(targets.contains(item))
                    << from << "." << row.datas[0] << "." << column << " names \"" << item << "\", not in " << to
                    << (toColumn.empty() ? "" : "." + toColumn);
            }
        }
    }
};

// The one test that shows at a glance how much of the data set exists. Absent tables lead to a
// skip rather than a failure, while a table that is there but has no rows is an error unless it is
// listed as allowed to be empty.
TEST_F(TableDataReferencesTest, EveryTableIsAuthored) {
    std::vector<std::string> missing;
    for (const auto& name : ALL_TABLES) {
        const Sheet* sheet = Find(name);
        if (sheet == nullptr) {
            missing.push_back(name);
        } else if (!MAY_BE_EMPTY.contains(name)) {
            EXPECT_FALSE(sheet->schema.rows.empty()) << name << " has no rows";
        }
    }
    if (!missing.empty()) {
        std::string list;
        for (const auto& m : missing) list += (list.empty() ? "" : ", ") + m;
        // The skip comes after the loop so that the tables already present have been checked for
        // rows. A failure recorded there still makes the test fail, as GoogleTest ranks a failure
        // above a skip.
        GTEST_SKIP() << "tables not authored yet: " << list;
    }
}

// 1 and 2: worlds, junk, factories.
TEST_F(TableDataReferencesTest, WorldsJunkAndFactories) {
    // The references come first, as they skip absent tables by themselves. The later blocks check
    // what a reference check cannot see: lists that must not be empty, and each world having a
    // produce factory whose product line exists.
    ExpectRefs("World", "chapterKey", "Chapter");
    for (const char* c : {"rewardKeyMiniGame", "rewardKeyWorldEnter_1", "rewardKeyWorldEnter_2"})
        ExpectRefs("World", c, "Reward");
    // Matched against a column of Story, not its keys, because the cell names a group of story
    // rows and not a single row. The column name is spelled as the table spells it.
    ExpectRefs("World", "stroyGroup", "Story", "storyGroupKey");
    ExpectRefs("World", "truckSpineKey", "Spine");
    ExpectRefs("World", "junkKeys", "Junk");
    ExpectRefs("World", "bossJunkKeys", "Junk");
    ExpectRefs("Junk", "spineKey", "Spine");
    ExpectRefs("Junk", "scrapDropList", "Scrap");
    ExpectRefs("Factory", "worldKey", "World");
    ExpectRefs("Factory", "staffKey", "Staff");
    if (const Sheet* world = Find("World")) {
        // This world is required by its exact key, whatever else the table holds.
        EXPECT_TRUE(world->keys.contains("World_1_1"));
        for (const auto& row : world->schema.rows) {
            // ExpectRefs lets an empty list pass, so the presence of at least one junk is checked
            // here.
            EXPECT_FALSE(world->Cell(row, "junkKeys").empty()) << row.datas[0] << " has no junk";
        }
    }
    if (Need({"World", "Factory", "Product"})) {
        const Sheet& factory = *Find("Factory");
        // The product lines are compared as the cells are written, without turning numbers into
        // names, so Product and Factory have to write a productType the same way.
        const std::set<std::string> lines = Find("Product")->Values("productType");
        for (const auto& world : Find("World")->keys) {
            bool produce = false;
            for (const auto& row : factory.schema.rows) {
                // Skips the floors of other worlds and the floors that are not "Produce"; Numbered
                // lets factoryType be written either as 2 or as the name.
                if (factory.Cell(row, "worldKey") != world ||
                    Numbered(factory.Cell(row, "factoryType"), FACTORY_TYPES) != "Produce")
                    continue;
                produce = true;
                EXPECT_TRUE(lines.contains(factory.Cell(row, "productType")))
                    << row.datas[0] << " makes a product line without products";
                // The first produce factory of a world decides; later ones are not looked at. A
                // world that gets through the loop without reaching this point is reported below.
                break;
            }
            EXPECT_TRUE(produce) << world << " has no produce factory";
        }
    }
}

// 3: staff, managers, pets.
TEST_F(TableDataReferencesTest, StaffManagersAndPets) {
    ExpectRefs("Staff", "spineKey", "Spine");
    ExpectRefs("Staff", "sfxKey", "Sound");
    // "None" says the manager has no such stat.
    for (const char* c : {"statMain", "statSub", "statThird"}) {
        // The filter drops the cells holding "None", which would otherwise be looked up as a stat
        // and reported. The lambda copies the column pointer, so each round of the loop filters on
        // its own column.
        ExpectRefs("Managers", c, "Stat", "stat",
                   [c](const Sheet& sheet, const auto& row) { return sheet.Cell(row, c) != "None"; });
    }
    for (const char* c : {"skillKey1", "skillKey2", "skillKey3"}) ExpectRefs("Managers", c, "ManagerSkill");
    ExpectRefs("Managers", "petKey", "Pet");
    ExpectRefs("Managers", "spineKey", "Spine");
    ExpectRefs("Managers", "storyGroupKey", "Story", "storyGroupKey");
    ExpectRefs("Managers", "rewardKey", "Reward");
    ExpectRefs("Pet", "managerKey", "Managers");
    ExpectRefs("Pet", "spineKey", "Spine");
    ExpectRefs("Pet", "storyGroupKey", "Story", "storyGroupKey");
    ExpectRefs("Pet", "rewardKey", "Reward");
    if (Need({"Managers", "Pet"})) {
        const Sheet& managers = *Find("Managers");
        const Sheet& pets = *Find("Pet");
        // Manager key to the pet it names. The walk below goes over the pets, so a manager without
        // a pet is not touched.
        std::map<std::string, std::string> petOf;
        for (const auto& row : managers.schema.rows) petOf[row.datas[0]] = managers.Cell(row, "petKey");
        for (const auto& row : pets.schema.rows) {
            // The pet's manager must name this very pet. A managerKey that is not in Managers
            // reads as an empty pet name here and fails too, next to the reference failure
            // reported above.
            EXPECT_EQ(petOf[pets.Cell(row, "managerKey")], row.datas[0])
                << row.datas[0] << " and its manager do not name each other";
        }
    }
}

// A manager's and a pet's grade number and grade name are one grade; a skill's levels unlock at rising manager
// levels; a grade that once asks for cards asks for them on every later level.
TEST_F(TableDataReferencesTest, GradesAgreeSkillLevelsRiseAndCardsOnceAskedStayAsked) {
    // The pairing of name and number that both tables must follow: a row with grade name "Epic"
    // has to carry 2 in its `grade` column.
    const std::map<std::string, int> numberOf{{"Rare", 1}, {"Epic", 2}, {"Legend", 3}};
    for (const auto& [table, column] : std::vector<std::pair<std::string, std::string>>{{"Managers", "managerGrade"},
                                                                                      {"Pet", "petGrade"}}) {
        const Sheet* sheet = Find(table);
        if (sheet == nullptr) continue;
        for (const auto& row : sheet->schema.rows) {
            const auto it = numberOf.find(EnumCell<ManagerGrade>(sheet->Cell(row, column)));
            // An ASSERT, since the next line dereferences the iterator. It ends the whole test, so
            // the skill and card checks further down do not run until the grade name is known.
            ASSERT_NE(it, numberOf.end()) << table << "." << row.datas[0];
            EXPECT_EQ(std::atoi(sheet->Cell(row, "grade").c_str()), it->second) << table << "." << row.datas[0];
        }
    }
    if (const Sheet* skills = Find("ManagerSkill")) {
        for (const auto& row : skills->schema.rows) {
            const auto levels = SplitList(skills->Cell(row, "reqManagerLvs"));
            EXPECT_FALSE(levels.empty()) << row.datas[0];
            // Compares each level with the one before it, strictly: "1,10,30" passes, "1,10,10"
            // fails at the last pair, and a single level has nothing to compare.
            for (std::size_t i = 1; i < levels.size(); ++i)
                EXPECT_LT(std::atoi(levels[i - 1].c_str()), std::atoi(levels[i].c_str())) << row.datas[0];
        }
    }
    if (const Sheet* up = Find("ManagerUp")) {
        for (const char* grade : {"cardRare", "cardEpic", "cardLegend"}) {
            // Starts afresh for each grade column, as each grade begins asking for cards at its
            // own level.
            bool started = false;
            for (const auto& row : up->schema.rows) {
                const bool asks = std::atoi(up->Cell(row, grade).c_str()) >= 1;
                // The row is tested before `started` is updated, so zeros at the start are
                // allowed. Card counts 0, 0, 2, 3 pass; 0, 2, 0 fails on the third row. An empty
                // cell counts as 0.
                EXPECT_TRUE(asks || !started) << grade << " asks for no card at " << row.datas[0];
                started = started || asks;
            }
        }
    }
}

// The combined skill stats and the research stats, as the stat sets use them.
TEST_F(TableDataReferencesTest, SkillStatsCombineAsTheyAreUsedAndEachGlobalResearchStatHasOneRow) {
    ExpectRefs("ManagerSkill", "stat", "Stat", "stat");
    if (Need({"Stat", "ManagerSkill"})) {
        const Sheet& stats = *Find("Stat");
        // Stat name to its way of combining. emplace keeps the first row if a stat appears twice.
        std::map<std::string, std::string> calcOf;
        for (const auto& row : stats.schema.rows) {
            calcOf.emplace(stats.Cell(row, "stat"), stats.Cell(row, "statCalcType"));
        }
        // Chances are added up (crit, big deal, the pachinko balls); every other skill multiplies, where a sum of
        // no skills would be 0 and zero the output.
        const std::set<std::string> added{"MS_Crit", "MS_BigDealRate", "MS_PachinkoGoldBall", "MS_PachinkoRainbowBall",
                                          "MS_PachinkoMultiBall_x3", "MS_PachinkoMultiBall_x5"};
        // Only these two are required to be "Sum". The pachinko stats in the set above are merely
        // let off the check below.
        for (const auto& stat : {"MS_Crit", "MS_BigDealRate"}) EXPECT_EQ(calcOf[stat], "Sum") << stat;
        for (const auto& stat : Find("ManagerSkill")->Values("stat")) {
            if (!added.contains(stat)) {
                // A stat that is not in the Stat table reads as an empty string here and passes;
                // the ExpectRefs at the top of the test is what reports it.
                EXPECT_NE(calcOf[stat], "Sum") << stat << " multiplies";
            }
        }
    }
    if (Need({"Research"})) {
        const Sheet& research = *Find("Research");
        std::map<std::string, int> rows;
        // Counts the rows per stat over the whole table, whatever research list they belong to.
        for (const auto& row : research.schema.rows) ++rows[research.Cell(row, "stat")];
        for (const char* stat : {"R_FactoryATK", "R_UpgradePower", "R_SaleCapacity", "R_BigDealRate",
                                 "R_BigDealProfit", "R_Crit", "R_CritDmg", "R_AtkSpd", "R_ReduceJunkHp",
                                 "R_ReduceSlotCost_Staff_2", "R_ReduceSlotCost_Staff_3", "R_ReduceResearchDelay",
                                 "R_ReduceResearchCost", "R_ResearhPointProfit", "R_ResearhPointStorageUp",
                                 "R_BoosterEffectUp", "R_BoosterMaxTimeUp", "R_QuestRewardIncreaseGem",
                                 "R_QuestRewardIncreaseHammer"}) {
            // Exactly one is required, so both mistakes show: a stat with no row is created here
            // with a count of 0, and a second row gives 2. The stat names have to be spelled just
            // as the table has them.
            EXPECT_EQ(rows[stat], 1) << stat << ": a missing research reads 0, a second one is ignored";
        }
    }
}

// 4: shop, rewards, gacha.
TEST_F(TableDataReferencesTest, ShopRewardsAndGacha) {
    // Covers the references of Shop, the price currency of each product, the links between
    // products, and then the targets of rewards, whose meaning depends on the reward's type and so
    // cannot go through ExpectRefs.
    ExpectRefs("Shop", "rewardKeys", "Reward");
    ExpectRefs("Shop", "unlockKey", "Unlock");
    ExpectRefs("Shop", "managerKey", "Managers");
    ExpectRefs("Shop", "subItemKey", "Shop");
    if (Need({"Shop", "Currency"})) {
        std::set<std::string> currencies;
        // Both sides pass through EnumCell, so a currency written as a number in one table and as
        // a name in the other still matches.
        for (const auto& c : Find("Currency")->Values("currencyType")) currencies.insert(EnumCell<CurrencyType>(c));
        const Sheet& shop = *Find("Shop");
        for (const auto& row : shop.schema.rows) {
            const std::string currency = EnumCell<CurrencyType>(shop.Cell(row, "currencyType"));
            EXPECT_TRUE(currencies.contains(currency)) << row.datas[0] << " is priced in " << currency;
        }
        // Nested so that an absent InApp table holds back only the cash products; the currency
        // check above and the link check below still run.
        if (Need({"InApp"})) {
            const auto& inapp = Find("InApp")->keys;
            for (const auto& row : shop.schema.rows) {
                // Only products priced in "Cash" need an in-app product. An empty inappKey on such
                // a row fails, as it is not a key.
                if (EnumCell<CurrencyType>(shop.Cell(row, "currencyType")) != "Cash") continue;
                EXPECT_TRUE(inapp.contains(shop.Cell(row, "inappKey"))) << row.datas[0] << " sells for cash without "
                                                                        << "an in-app product";
            }
        }
        // A discount twin points back at its package; following the links never runs into a loop of more.
        std::map<std::string, std::string> next;
        for (const auto& row : shop.schema.rows) next[row.datas[0]] = shop.Cell(row, "subItemKey");
        for (const auto& [start, first] : next) {
            // Walks the links from each product. The walk ends because every step adds a new key
            // to `seen`, and testing `contains` first keeps next[at] from adding entries to the
            // map. A -> B -> A stops back at the start and passes. A -> B -> C -> B stops at B
            // after two steps, not at the start, and fails.
            std::set<std::string> seen{start};
            std::string at = first;
            int steps = 0;
            while (!at.empty() && next.contains(at) && !seen.contains(at)) {
                seen.insert(at);
                at = next[at];
                ++steps;
            }
            EXPECT_TRUE(at.empty() || at == start || steps < 2) << start << " starts a loop of linked products";
        }
    }
    if (const Sheet* reward = Find("Reward")) {
        for (const auto& row : reward->schema.rows) {
            // The type decides what targetKey is: an enumeration name for "Bigset" and "Asset", a
            // row key for the types in the map below. Other types, such as "ETC" or "Dynamic",
            // have no target check.
            const std::string type = Numbered(reward->Cell(row, "rewardType"), REWARD_TYPES);
            const std::string& target = reward->Cell(row, "targetKey");
            const std::string where = row.datas[0] + " (" + type + " " + target + ")";
            if (type == "Bigset") {
                EXPECT_TRUE(Tessary::EnumTraits<BigsetKind>::FromName(target)) << where;
            }
            if (type == "Asset") {
                EXPECT_TRUE(Tessary::EnumTraits<AssetKind>::FromName(target)) << where;
            }
            const std::map<std::string, std::string> tableOf{
                {"Manager", "Managers"}, {"Gacha", "Gacha"}, {"Pet", "Pet"}};
            if (const auto it = tableOf.find(type); it != tableOf.end()) {
                // A target table that is not loaded leaves the row unchecked.
                if (const Sheet* t = Find(it->second)) {
                    EXPECT_TRUE(t->keys.contains(target)) << where;
                }
            }
        }
    }
    ExpectRefs("Gacha", "rewardKey_1", "Reward");
    ExpectRefs("Gacha", "rewardKey_2", "Reward");
    if (const Sheet* gacha = Find("Gacha")) {
        for (const auto& row : gacha->schema.rows) {
            const std::string& target = gacha->Cell(row, "target");
            // The target must be the name of a factory type as written. It does not go through
            // Numbered, so "2" would fail where "Produce" passes.
            EXPECT_NE(std::find(FACTORY_TYPES.begin(), FACTORY_TYPES.end(), target), FACTORY_TYPES.end())
                << row.datas[0] << " draws from \"" << target << "\"";
        }
    }
}

// 4b: what the purchase, gacha, advert and store rules need of the commerce rows.
TEST_F(TableDataReferencesTest, CommerceRowsCanBeBoughtAsTheyAreRead) {
    if (Need({"Shop", "Currency"})) {
        // Currency name to its category, keyed by the enumeration name so that Shop rows can look
        // it up in either notation.
        std::map<std::string, std::string> categoryOf;
        const Sheet& currency = *Find("Currency");
        for (const auto& row : currency.schema.rows)
            categoryOf[EnumCell<CurrencyType>(currency.Cell(row, "currencyType"))] = currency.Cell(row, "category");
        const Sheet& shop = *Find("Shop");
        for (const auto& row : shop.schema.rows) {
            const std::string& key = row.datas[0];
            // The two lists are paired by position, so their lengths must agree: rewardKeys "a,b"
            // needs something like "10,5". Empty items are dropped before counting, on both sides.
            EXPECT_EQ(SplitList(shop.Cell(row, "rewardKeys")).size(), SplitList(shop.Cell(row, "rewardValues")).size())
                << key << ": each reward has its amount";
            // A product paid in a counted asset or a big-number currency costs something: a price of 0 would hand
            // out its rewards for nothing, without end.
            const std::string& category = categoryOf[EnumCell<CurrencyType>(shop.Cell(row, "currencyType"))];
            // An empty or unreadable price becomes 0 and so fails for the three categories below.
            // Products in any other category may cost nothing.
            const double price = std::atof(shop.Cell(row, "priceValue").c_str());
            if (category == "Asset" || category == "Bigset" || category == "Cash") {
                EXPECT_GT(price, 0.0) << key << " is priced in " << shop.Cell(row, "currencyType");
            }
        }
    }
    // Every world that draws daily managers or drones has a positive total weight to draw from.
    const auto expectWeights = [](const char* table, const char* weight, const std::string& only) {
        if (const Sheet* sheet = Find(table)) {
            std::map<std::string, int> total;
            for (const auto& row : sheet->schema.rows) {
                if (!only.empty() && sheet->Cell(row, "adsType") != only) continue;
                total[EnumCell<WorldType>(sheet->Cell(row, "worldType"))] +=
                    std::atoi(sheet->Cell(row, weight).c_str());
            }
            // The four world types are written out, so one with no rows at all is caught: looking
            // it up gives a total of 0. Single rows may weigh 0 as long as the sum is positive; 0,
            // 0, 5 passes.
            for (const char* world : {"Main", "GoldMine", "Galaxy", "DiamondMine"})
                EXPECT_GT(total[world], 0) << table << " of " << world;
        }
    };
    // The two tables spell their weight columns differently. A wrong name would read as empty
    // cells, add up to 0 and fail for every world.
    expectWeights("DailyShop", "apperRate", "");
    expectWeights("ADS", "appearRate", "Drone");
    if (const Sheet* inapp = Find("InApp")) {
        for (const auto& row : inapp->schema.rows) {
            const std::string& key = row.datas[0];
            EXPECT_FALSE(inapp->Cell(row, "google_id").empty()) << key << ": an empty id ends the store's setup";
            // Must be a name the enumeration knows, as it is looked up by name and not parsed from
            // a number.
            EXPECT_TRUE(Tessary::EnumTraits<StoreProductType>::FromName(inapp->Cell(row, "productType"))) << key;
        }
    }
    if (const Sheet* research = Find("Research")) {
        for (const auto& row : research->schema.rows) {
            // At least one time has to be listed. The cost may stay flat, since costVal may equal
            // costMaxVal, but it may not start above its maximum. An empty maxLv reads as 0 and
            // fails.
            EXPECT_FALSE(SplitList(research->Cell(row, "times")).empty()) << row.datas[0];
            EXPECT_LE(std::atoi(research->Cell(row, "costVal").c_str()),
                      std::atoi(research->Cell(row, "costMaxVal").c_str()))
                << row.datas[0];
            EXPECT_GE(std::atoi(research->Cell(row, "maxLv").c_str()), 1) << row.datas[0];
        }
    }
    if (Need({"Laboratory", "Shop"})) {
        const Sheet& lab = *Find("Laboratory");
        int packageLabs = 0;
        // A negative gemPrice marks a laboratory that is sold through the shop package instead of
        // for gems. The comparison adds 1 or 0, so the sum is the number of such rows.
        for (const auto& row : lab.schema.rows) packageLabs += std::atoi(lab.Cell(row, "gemPrice").c_str()) < 0;
        EXPECT_EQ(packageLabs, 1) << "one laboratory is sold as the laboratory package";
        EXPECT_TRUE(Find("Shop")->keys.contains("Shop_Main_Package_Lab"));
    }
}

// 5: in-app products, badges, the laboratory.
TEST_F(TableDataReferencesTest, InAppBadgesAndLaboratory) {
    ExpectRefs("InApp", "shopKey", "Shop");
    ExpectRefs("Badge", "rewardKey", "Reward");
    ExpectRefs("Badge", "shopKey", "Shop");
    ExpectRefs("Laboratory", "unlockKey", "Unlock");
    // Research refers to itself: each row lists the researches it reveals. That the names exist is
    // checked here, and the shape of the tree they form is checked below.
    ExpectRefs("Research", "unlockResearchs", "Research");
    if (const Sheet* research = Find("Research")) {
        // Each research list's first research is the root of its tree: nothing reveals it, and from it every
        // research of the list can be reached.
        std::set<std::string> revealed;
        // Each list keeps the table's row order, which is what makes keys.front() the first
        // research of its type. Sorting the rows of the table differently would change the root.
        std::map<std::string, std::vector<std::string>> lists, children;
        for (const auto& row : research->schema.rows) {
            lists[research->Cell(row, "researchType")].push_back(row.datas[0]);
            children[row.datas[0]] = SplitList(research->Cell(row, "unlockResearchs"));
            // Collected over all types, so a root counts as revealed even if a research of another
            // list names it.
            for (const auto& c : children[row.datas[0]]) revealed.insert(c);
        }
        for (const auto& [type, keys] : lists) {
            EXPECT_FALSE(revealed.contains(keys.front())) << keys.front() << " is not the root of " << type;
            std::set<std::string> reached;
            // A depth-first walk from the root. With root A revealing B and C, and both revealing
            // D, D is queued twice but expanded once, because the insert into `reached` fails the
            // second time. The same test ends the walk if links form a circle.
            std::vector<std::string> todo{keys.front()};
            while (!todo.empty()) {
                const std::string k = todo.back();
                todo.pop_back();
                if (!reached.insert(k).second) continue;
                for (const auto& c : children[k]) todo.push_back(c);
            }
            // Every research of the list must have been met. The walk follows the links whatever
            // type they lead to, so a path through another list's research counts as well.
            for (const auto& k : keys) EXPECT_TRUE(reached.contains(k)) << k << " cannot be reached in " << type;
        }
    }
}

// 6: tutorials, passes, ranking, pachinko, adverts and quests.
TEST_F(TableDataReferencesTest, TutorialsPassesAndQuests) {
    ExpectRefs("Tutorial", "rewardKey", "Reward");
    ExpectRefs("Tutorial", "worldKey", "World");
    // tutorialParam is a key of Unlock only on pages of the kind "PopUnlock", so the filter leaves
    // the other rows out.
    ExpectRefs("Tutorial", "tutorialParam", "Unlock", "",
               [](const Sheet& s, const auto& row) { return s.Cell(row, "pageType") == "PopUnlock"; });
    ExpectRefs("EventPass", "normalReward", "Reward");
    ExpectRefs("EventPass", "premiumReward", "Reward");
    ExpectRefs("LevelPass", "rewardKey", "Reward");
    ExpectRefs("RankReward", "normalReward", "Reward");
    ExpectRefs("RankReward", "premiumReward", "Reward");
    ExpectRefs("Pachinko", "rewardKey", "Reward");
    ExpectRefs("ADS", "rewardKey1", "Reward");
    ExpectRefs("Quest", "rewardKey", "Reward");
    ExpectRefs("Quest", "worldKey", "World");
    if (Need({"World", "Quest"})) {
        const Sheet& world = *Find("World");
        const Sheet& quest = *Find("Quest");
        for (const auto& row : world.schema.rows) {
            int count = 0;
            // Counts the quests that name this world; the comparison adds 1 or 0. A world asking
            // for 10 quests needs at least 10 rows, and an empty requirement reads as 0 and is
            // always met.
            for (const auto& q : quest.schema.rows) count += quest.Cell(q, "worldKey") == row.datas[0];
            EXPECT_GE(count, std::atoi(world.Cell(row, "questRequireCount").c_str())) << row.datas[0];
        }
    }
}

// A floor quest must stay reachable whatever the player bought before it was handed out: a count of purchases
// made since (Buy, Add) never moves once every floor is bought, and a count of floors held cannot pass the
// floors the world has. Either holds the quest's slot for good.
TEST_F(TableDataReferencesTest, FloorQuestsCountFloorsTheWorldCanStillReach) {
    // Returns from the whole test, as every check below needs both tables. The Factory table is
    // gone through first to learn what floors each world has, and the quests are then measured
    // against it.
    if (!Need({"Quest", "Factory"})) return;
    const Sheet& quest = *Find("Quest");
    const Sheet& factory = *Find("Factory");
    std::map<std::string, int> manufactures;
    std::set<std::pair<std::string, std::string>> floorKinds;  // (world, floor type) pairs the worlds have
    for (const auto& row : factory.schema.rows) {
        const std::string type = Numbered(factory.Cell(row, "factoryType"), FACTORY_TYPES);
        // Counted per world, whereas the pairs below only note that a kind of floor exists there
        // at all.
        if (type == "Manufacture") ++manufactures[factory.Cell(row, "worldKey")];
        floorKinds.emplace(factory.Cell(row, "worldKey"), type);
    }
    for (const auto& row : quest.schema.rows) {
        // Quests of other categories are left alone, so the rules below bind only those that count
        // or level floors.
        if (EnumCell<CondiCategory>(quest.Cell(row, "condiCategory")) != "Factory") continue;
        const std::string action = EnumCell<CondiAction>(quest.Cell(row, "condiAction"));
        // A level to reach on a kind of floor the world has none of is a quest that never ends.
        const std::string& target = quest.Cell(row, "condiTarget");
        // An empty target names no particular kind of floor and is let through.
        if (action == "ReachLv" && !target.empty()) {
            EXPECT_TRUE(floorKinds.count({quest.Cell(row, "worldKey"), target}) > 0)
                << row.datas[0] << " asks for a level on a " << target << " floor its world does not have";
        }
        // The remaining checks concern counts of floors, so a "ReachLv" quest ends here, after its
        // own check above.
        if (action != "Buy" && action != "Have") continue;
        EXPECT_NE(EnumCell<CondiCheckType>(quest.Cell(row, "condiCheckType")), "Add")
            << row.datas[0] << " counts purchases made after it is handed out";
        if (quest.Cell(row, "condiTarget") == "Manufacture") {
            // In a world with three manufacture floors, a quest for 3 passes and one for 4 fails.
            // A world with none looks up as 0, so any positive demand fails.
            EXPECT_LE(std::atoi(quest.Cell(row, "require").c_str()), manufactures[quest.Cell(row, "worldKey")])
                << row.datas[0] << " asks for more manufacture lines than its world has";
        }
    }
}

// A world's junk hit points are read as a float and then as a big number through its decimal form, which holds
// less than 2^96: a world past that could not start.
TEST_F(TableDataReferencesTest, JunkHitPointsStayWithinTheDecimalRange) {
    if (!Need({"World"})) return;
    const Sheet& world = *Find("World");
    for (const auto& row : world.schema.rows) {
        // The bound is 2^96 itself and is excluded. strtod also reads exponent notation: "1e28"
        // passes and "1e29" fails.
        EXPECT_LT(std::strtod(world.Cell(row, "junkHP").c_str(), nullptr), 7.9228162514264337e28) << row.datas[0];
    }
}

// A page kind the pages do not know, or a finger drag, would stop its tutorial in the middle.
TEST_F(TableDataReferencesTest, TutorialPagesUseKnownKindsAndPresentations) {
    if (!Need({"Tutorial"})) return;
    const Sheet& tutorial = *Find("Tutorial");
    for (const auto& row : tutorial.schema.rows) {
        // The page kinds come from the game's own rule, so a kind added there is accepted here
        // without a change to the test.
        EXPECT_TRUE(TutorialPageEx::IsKnownPageType(tutorial.Cell(row, "pageType")))
            << row.datas[0] << " pageType " << tutorial.Cell(row, "pageType");
        const std::string& type = tutorial.Cell(row, "tutorialType");
        // The presentation is compared with fixed names, so a new one has to be added here as
        // well. A number or an empty cell fails.
        EXPECT_TRUE(type == "None" || type == "Dialog" || type == "Focus" || type == "FingerTouch" || type == "Reward")
            << row.datas[0] << " tutorialType " << type;
    }
}

// 7: texts and the review worlds.
TEST_F(TableDataReferencesTest, EveryTextKeyHasItsText) {
    if (Need({"Localize"})) {
        const auto& texts = Find("Localize")->keys;
        for (const auto& [name, sheet] : sheets()) {
            // The text tables are not searched themselves: their cells are the texts, not
            // references to them.
            if (name == "Localize" || name == "TessaryLocalization") continue;
            for (const auto& row : sheet.schema.rows) {
                // Starts at 1 to leave out the key column.
                for (std::size_t c = 1; c < row.datas.size(); ++c) {
                    for (const auto& item : SplitList(row.datas[c])) {
                        // Finds text keys by their prefix in any column, so a new column with
                        // texts is covered without naming it here. Cells are split first, so
                        // "Lo_A,Lo_B" checks both keys; text without the prefix is ignored.
                        if (item.starts_with("Lo_")) {
                            EXPECT_TRUE(texts.contains(item)) << name << "." << row.datas[0] << " names " << item;
                        }
                    }
                }
            }
        }
    }
    if (Need({"Define", "World"})) {
        const Sheet& define = *Find("Define");
        for (const auto& row : define.schema.rows) {
            // A prefix match, so numbered or otherwise extended variants of this key are all
            // checked.
            if (row.datas[0].starts_with("REVIEW_APPEAR_WORLD")) {
                EXPECT_TRUE(Find("World")->keys.contains(define.Cell(row, "valueStr"))) << row.datas[0];
            }
        }
    }
}

// 8: the orders the rules rely on.
TEST_F(TableDataReferencesTest, OrderRules) {
    // Each block stands alone and runs when its table is there. Failures are mostly EXPECTs, so
    // one run reports the order errors of all the tables together.
    if (const Sheet* chapter = Find("Chapter")) {
        std::map<std::string, int> position;
        for (const auto& row : chapter->schema.rows) {
            // Counts per world type, not over the table: rows Main, Main, Galaxy must carry 1, 2,
            // 1. Types may be mixed in the table as long as each keeps its own sequence.
            const int expected = ++position[EnumCell<WorldType>(chapter->Cell(row, "worldType"))];
            EXPECT_EQ(std::atoi(chapter->Cell(row, "no").c_str()), expected) << row.datas[0];
        }
    }
    if (const Sheet* rank = Find("RankReward")) {
        std::map<std::string, std::vector<int>> ranks;
        for (const auto& row : rank->schema.rows) {
            auto& list = ranks[EnumCell<WorldType>(rank->Cell(row, "worldType"))];
            list.push_back(std::atoi(rank->Cell(row, "Rank").c_str()));
            // The size after the push is the row's 1-based place within its type, and that is what
            // "No" must hold.
            EXPECT_EQ(std::atoi(rank->Cell(row, "No").c_str()), static_cast<int>(list.size())) << row.datas[0];
        }
        // A list exists only once a rank was pushed into it, so front and back are valid. Ranks
        // start at 1, reach at least 999 and do not fall; equal neighbours are allowed.
        for (const auto& [type, list] : ranks) {
            EXPECT_EQ(list.front(), 1) << type;
            EXPECT_GE(list.back(), 999) << type;
            EXPECT_TRUE(std::is_sorted(list.begin(), list.end())) << type;
        }
    }
    if (const Sheet* info = Find("WorldInfo")) {
        std::set<std::string> types;
        int expected = 1;
        for (const auto& row : info->schema.rows) {
            const std::string type = EnumCell<WorldType>(info->Cell(row, "worldType"));
            // The insert fails on a type already seen. It stands before the "Main" test so that
            // "Main" is part of the count of four at the end.
            EXPECT_TRUE(types.insert(type).second) << "two rows for " << type;
            if (type == "Main") continue;
            // The enumeration value must equal the row's place among the event rows: 1, then 2,
            // then 3. "Main" is skipped before `expected` moves, so its row may stand anywhere.
            EXPECT_EQ(static_cast<int>(*Tessary::EnumTraits<WorldType>::FromName(type)), expected++)
                << "event rows stand in the order of their event numbers";
            // Read as big numbers, so the amounts are compared as the game's number type and not
            // through an int or a double.
            const Tessary::BigNum first(info->Cell(row, "firstMoney")), second(info->Cell(row, "secondMoney")),
                third(info->Cell(row, "thirdMoney"));
            EXPECT_TRUE(first >= second && second >= third) << type << ": the rivals' ladder rises";
            const double mul = std::atof(info->Cell(row, "multipleValue").c_str());
            // A factor above 0 and up to 1, with 1 itself allowed. An empty cell reads as 0 and
            // fails.
            EXPECT_TRUE(mul > 0 && mul <= 1) << type;
            EXPECT_GT(std::atoi(info->Cell(row, "openTerm").c_str()), 0) << type;
        }
        // Together with the duplicate check, this means one row for each of four world types.
        EXPECT_EQ(types.size(), 4u);
    }
    if (const Sheet* world = Find("World")) {
        std::map<std::string, int> perType;
        for (const auto& row : world->schema.rows) ++perType[EnumCell<WorldType>(world->Cell(row, "worldType"))];
        // Each event type has exactly one world. A type without a row is counted as 0 here and
        // fails.
        for (const char* t : {"GoldMine", "Galaxy", "DiamondMine"}) EXPECT_EQ(perType[t], 1) << t;
    }
    if (const Sheet* pass = Find("EventPass")) {
        std::map<std::string, std::pair<int, Tessary::BigNum>> last;
        for (const auto& row : pass->schema.rows) {
            const std::string type = EnumCell<WorldType>(pass->Cell(row, "worldType"));
            // The start value of level 0 makes the first row of a type expect level 1. `fresh` is
            // true only for that row and lets it off the comparison, as it has no requirement
            // before it.
            auto [it, fresh] = last.try_emplace(type, 0, Tessary::BigNum(-1));
            const int level = std::atoi(pass->Cell(row, "level").c_str());
            const Tessary::BigNum req(pass->Cell(row, "reqMoney"));
            EXPECT_EQ(level, it->second.first + 1) << row.datas[0];
            EXPECT_TRUE(fresh || req > it->second.second) << row.datas[0] << ": requirements rise";
            // Stored even when a check failed, so one wrong row does not make every row after it
            // fail against an old value.
            it->second = {level, req};
        }
    }
    if (const Sheet* evolution = Find("FactoryEvolution")) {
        for (const char* c : {"reqLvA", "reqLvB"}) {
            // Starts at -1 so that the first evolution may require level 0. After that each value
            // must be strictly greater: 0, 10, 25 passes and 0, 10, 10 fails.
            int before = -1;
            for (const auto& row : evolution->schema.rows) {
                const int req = std::atoi(evolution->Cell(row, c).c_str());
                EXPECT_GT(req, before) << row.datas[0] << "." << c;
                before = req;
            }
        }
    }
    if (const Sheet* up = Find("ManagerUp")) {
        // Levels are 1, 2, 3 and so on in row order, with no gap.
        int expected = 1;
        for (const auto& row : up->schema.rows)
            EXPECT_EQ(std::atoi(up->Cell(row, "level").c_str()), expected++) << row.datas[0];
    }
}

// 9: the sequences read by position or by a neighbour's number.
TEST_F(TableDataReferencesTest, SequencesReadByPositionHoldTheirNumbers) {
    if (const Sheet* world = Find("World")) {
        // The main line counts its worlds 1, 2, ... in table order and each chapter its own; the world before a
        // world is the first row of the level below, so that row must be the main world before it.
        std::vector<const Tessary::Table::SerializeTableSheetRow*> rowsOfLevel(world->schema.rows.size() + 2, nullptr);
        std::map<std::string, int> inChapter;
        int level = 0;
        for (const auto& row : world->schema.rows) {
            const int l = std::atoi(world->Cell(row, "level").c_str());
            // Done before the "Main" test so that event worlds take their place too. If an event
            // world of level 1 stood above the first main world, it would hold that place and the
            // main world of level 2 would fail below.
            if (l >= 0 && static_cast<std::size_t>(l) < rowsOfLevel.size() && rowsOfLevel[l] == nullptr)
                rowsOfLevel[l] = &row;
            if (EnumCell<WorldType>(world->Cell(row, "worldType")) != "Main") continue;
            // Main worlds must count 1, 2, 3 without a gap, while event worlds among them do not
            // move the count. worldNo starts again at 1 in each chapter.
            EXPECT_EQ(l, ++level) << row.datas[0];
            EXPECT_EQ(std::atoi(world->Cell(row, "worldNo").c_str()), ++inChapter[world->Cell(row, "chapterKey")])
                << row.datas[0];
            if (l > 1) {
                // The table of levels is filled during this same walk, so the world before must
                // stand higher up in the table. The ASSERT guards the dereference on the next line
                // and ends the test.
                ASSERT_NE(rowsOfLevel[l - 1], nullptr);
                EXPECT_EQ(EnumCell<WorldType>(world->Cell(*rowsOfLevel[l - 1], "worldType")), "Main")
                    << row.datas[0] << ": the world before it is not a main world";
            }
            // Required of main worlds only, as the others were skipped above.
            EXPECT_FALSE(world->Cell(row, "bossJunkKeys").empty()) << row.datas[0] << " has no boss junk";
        }
    }
    if (const Sheet* junk = Find("Junk")) {
        EXPECT_TRUE(junk->keys.contains("Junk_2000_1"));
    }
    // Requires a column to hold the row's position, counted from `first`. Rows numbered 0, 1, 3
    // fail on the third, and so does every row after a gap, since the expected number goes on
    // rising by one.
    const auto expectPositions = [](const char* table, const char* column, int first) {
        if (const Sheet* sheet = Find(table)) {
            int expected = first;
            for (const auto& row : sheet->schema.rows) {
                EXPECT_EQ(std::atoi(sheet->Cell(row, column).c_str()), expected++) << table << "." << row.datas[0];
            }
        }
    };
    // The starting numbers differ: profit levels begin at 1, pet levels and evolution levels at 0.
    expectPositions("ProfitLv", "profitLevel", 1);
    expectPositions("PetUp", "level", 0);
    expectPositions("FactoryEvolution", "evLv", 0);
    if (const Sheet* evolution = Find("FactoryEvolution")) {
        // With numbering from 0, two rows mean that at least one evolution above the starting
        // state exists.
        EXPECT_GE(evolution->schema.rows.size(), 2u);
    }
    if (const Sheet* up = Find("ManagerUp")) {
        // A grade starts at the first level that asks for a card; a grade without one could never level.
        for (const char* grade : {"cardRare", "cardEpic", "cardLegend"}) {
            bool starts = false;
            // The cards-stay-asked rule is checked in another test; here it is enough that one
            // level in the column asks for a card.
            for (const auto& row : up->schema.rows) starts = starts || std::atoi(up->Cell(row, grade).c_str()) >= 1;
            EXPECT_TRUE(starts) << grade;
        }
    }
    if (Need({"World", "Factory", "Product"})) {
        // Each world's product line has a grade for every step its manufacture floors can take it.
        const Sheet& factory = *Find("Factory");
        const Sheet& product = *Find("Product");
        std::map<std::string, int> grades;
        for (const auto& row : product.schema.rows) {
            // The highest grade seen for each product type. A new entry starts at 0, and the
            // reference lets the next line update it in place.
            int& top = grades[EnumCell<ProductType>(product.Cell(row, "productType"))];
            top = std::max(top, std::atoi(product.Cell(row, "grade").c_str()));
        }
        for (const auto& world : Find("World")->keys) {
            std::string line;
            int manufactures = 0;
            for (const auto& row : factory.schema.rows) {
                if (factory.Cell(row, "worldKey") != world) continue;
                const std::string type = Numbered(factory.Cell(row, "factoryType"), FACTORY_TYPES);
                if (type == "Produce") line = EnumCell<ProductType>(factory.Cell(row, "productType"));
                // Adds 1 for each manufacture floor of this world, while the produce factory gives
                // the product line they work on.
                manufactures += type == "Manufacture";
            }
            // The produced item is grade 1 and each manufacture floor raises it by one, so a world
            // with three such floors needs a product of grade 4 in its line. Both sides use the
            // enumeration name, so number and name cells agree.
            EXPECT_GE(grades[line], 1 + manufactures) << world << " makes " << line;
        }
    }
}

}  // namespace
