// The shipped factory, manager and pet rows keep the rules the game relies on.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "tables/Factory.h"
#include "tables/FactoryEvolution.h"
#include "tables/ManagerSkill.h"
#include "tables/ManagerUp.h"
#include "tables/Managers.h"
#include "tables/Pet.h"
#include "tables/PetUp.h"
#include "tables/Product.h"
#include "tables/ProfitLv.h"
#include "tables/Staff.h"
#include "tables/Stat.h"
#include "tables/TableFactoryData.h"
#include "tables/TableFactoryEvolutionData.h"
#include "tables/TableManagerSkillData.h"
#include "tables/TableManagerUpData.h"
#include "tables/TableManagersData.h"
#include "tables/TablePetData.h"
#include "tables/TablePetUpData.h"
#include "tables/TableProductData.h"
#include "tables/TableProfitLvData.h"
#include "tables/TableStaffData.h"
#include "tables/TableStatData.h"
#include "tables/generated/TablesLocalize.h"
#include "tables/generated/TablesSound.h"
#include "tables/generated/TablesSpine.h"

namespace {

using namespace Tessary::Table;

// Adds no state of its own. The tests read the shipped rows through the static table accessors and
// follow the keys from one table into another.
class FactoryWorkbookDataTest : public testsupport::FreshEngineTest {};

TEST_F(FactoryWorkbookDataTest, EveryTableLoadsWithoutAnError) {
    // Has to stand before the first table is asked for, so that lines logged while the tables load
    // are caught.
    platform::LogCapture log;
    EXPECT_FALSE(Tables::Factory::datas().empty());
    EXPECT_FALSE(Tables::FactoryEvolution::lists().empty());
    EXPECT_FALSE(Tables::Product::datas().empty());
    EXPECT_FALSE(Tables::Staff::datas().empty());
    EXPECT_FALSE(Tables::Stat::datas().empty());
    EXPECT_FALSE(Tables::ProfitLv::datas().empty());
    EXPECT_FALSE(Tables::Managers::datas().empty());
    EXPECT_FALSE(Tables::ManagerSkill::datas().empty());
    EXPECT_FALSE(Tables::ManagerUp::datas().empty());
    EXPECT_FALSE(Tables::Pet::datas().empty());
    EXPECT_FALSE(Tables::PetUp::datas().empty());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
    // Warnings count as well, since a table can log one and still come out with rows in it.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0u);
}

TEST_F(FactoryWorkbookDataTest, EveryWorldHasItsLineAndEveryFloorItsStaff) {
    // The pointers are used after this loop has ended, so the rows have to stay in place until the
    // test is over.
    std::map<std::string, std::vector<const TableFactoryData*>> worlds;
    for (const auto& [key, fac] : Tables::Factory::datas()) worlds[fac.worldKey()].push_back(&fac);
    ASSERT_FALSE(worlds.empty());
    for (const auto& [worldKey, facs] : worlds) {
        SCOPED_TRACE(worldKey);
        // Holds the first Produce row of the world; its product type decides which product line is
        // checked further down.
        const TableFactoryData* produce = nullptr;
        int floors = 0;
        // A tool may appear once per world. The set is made anew for each world, so different
        // worlds may share a tool.
        std::set<ManufactureType> tools;
        // Each key is rebuilt from the row's world and order. Dropping the first six characters of
        // World_1_1 leaves 1_1, so the row with order 3 has to be called Factory_1_1_3.
        for (const TableFactoryData* fac : facs) {
            SCOPED_TRACE(fac->Key());
            EXPECT_EQ(fac->worldType(), facs.front()->worldType());
            // Key: the world's suffix and the factory's number in its world.
            EXPECT_EQ(fac->Key(), "Factory_" + worldKey.substr(6) + "_" + std::to_string(fac->order()));
            if (fac->factoryType() == FactoryType::Produce && produce == nullptr) produce = fac;
            if (fac->factoryType() == FactoryType::Manufacture) {
                ++floors;
                EXPECT_NE(fac->manufactureType(), ManufactureType::None);
                EXPECT_TRUE(tools.insert(fac->manufactureType()).second) << "two floors with one tool";
                // The staff key is spelled from the tool, so a Hammer floor needs Staff_Hammer.
                EXPECT_EQ(fac->staffKey(), "Staff_" + Tessary::EnumToString(fac->manufactureType()));
                EXPECT_GT(Tables::Factory::GetStaffSlotCountMax(fac->Key()), 0);
            } else {
                EXPECT_EQ(fac->manufactureType(), ManufactureType::None);
            }
            // Factories of other kinds may go without staff, but a key that is given has to lead
            // to a row.
            if (!fac->staffKey().empty()) {
                EXPECT_NE(Tables::Staff::Get(fac->staffKey()), nullptr);
            }
            // Every kind names stats that exist.
            EXPECT_NE(Tables::Stat::Get(Tables::Factory::GetFactoryMainStat(fac->Key())), nullptr);
            EXPECT_NE(Tables::Stat::Get(Tables::Factory::GetFactorySubStat(fac->Key())), nullptr);
            const int slots = Tables::Factory::GetManagerSlotCountMax(fac->Key());
            // A factory without manager slots is left out; one that has slots must give at least
            // the first for free.
            if (slots > 0) {
                EXPECT_GE(Tables::Factory::GetFreeManagerSlotCount(fac->Key()), 1);
            }
        }
        // The lines below read the produce row, so a world without one stops the test here.
        ASSERT_NE(produce, nullptr) << "no produce factory";
        EXPECT_GT(produce->produceScrapCount(), 0);
        EXPECT_GT(produce->timeDefault(), 0.0f);
        // Each floor raises a product by one grade, so the line needs grades 1 to floors + 1.
        const auto& line = Tables::Product::GetProducts(produce->productType());
        // With 4 floors the line needs 5 products; a longer line is accepted. As at least one
        // product is required, front() below has an element to return.
        ASSERT_GE(static_cast<int>(line.size()), floors + 1);
        // The line is followed from key to next key and not by index, so a broken link shows up
        // even if the list itself is complete.
        std::string key = line.front();
        for (int grade = 1; grade <= floors + 1; ++grade) {
            const TableProductData* product = Tables::Product::Get(key);
            ASSERT_NE(product, nullptr) << key;
            EXPECT_EQ(product->grade(), grade);
            // Also asked after the last grade needed, where the answer goes unused, so the line
            // may end there.
            key = Tables::Product::GetNextProductKey(key);
        }
    }
}

TEST_F(FactoryWorkbookDataTest, ProductKeysSpellTheirLineAndGrade) {
    for (const auto& [key, product] : Tables::Product::datas()) {
        EXPECT_EQ(key,
                  "Product_" + Tessary::EnumToString(product.productType()) + "_" + std::to_string(product.grade()));
    }
}

TEST_F(FactoryWorkbookDataTest, EvolutionAndLevelTablesRunByPosition) {
    const auto& evolution = Tables::FactoryEvolution::lists();
    ASSERT_GE(evolution.size(), 2u);  // a refused table reads as empty
    int position = 0;
    // Counts up before comparing, so the first row must be level 1, the second level 2 and so on
    // without a gap. This relies on the table handing out its rows in level order.
    for (const auto& [key, row] : Tables::ProfitLv::datas()) EXPECT_EQ(row.profitLevel(), ++position) << key;
    position = 0;
    for (const auto& [key, row] : Tables::ManagerUp::datas()) EXPECT_EQ(row.level(), ++position) << key;
    position = 0;
    // Pet levels start at 0, so here the position is compared first and counted up afterwards.
    for (const auto& [key, row] : Tables::PetUp::datas()) EXPECT_EQ(row.level(), position++) << key;
}

TEST_F(FactoryWorkbookDataTest, EachGradeNeedsCardsFromItsStartLevelOn) {
    // The index runs from 0 to 2 and stands for grades 1 to 3, hence the + 1 in the messages.
    for (int g = 0; g < 3; ++g) {
        bool started = false;
        for (const auto& [key, row] : Tables::ManagerUp::datas()) {
            // Once set, the flag stays set for the grade. Card counts of 0, 0, 5, 10 pass, while
            // 0, 5, 0 fail at the third row, where the flag is true but no card is asked for.
            // Zeros are thus allowed only before the start level.
            if (row.reqCards.at(static_cast<std::size_t>(g)) >= 1) started = true;
            EXPECT_EQ(row.reqCards.at(static_cast<std::size_t>(g)) >= 1, started) << key << " grade " << g + 1;
        }
        EXPECT_TRUE(started) << "grade " << g + 1 << " never starts";
    }
}

TEST_F(FactoryWorkbookDataTest, ManagersResolveTheirStatsSkillsAndPets) {
    // Collects the pairs of world and grade that occur, to be checked for gaps after the loop.
    std::set<std::pair<WorldType, int>> grades;
    for (const auto& [key, man] : Tables::Managers::datas()) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(man.IsValid());
        // The enum counts from 0 and the column from 1, so both have to be kept in step.
        EXPECT_EQ(man.grade(), static_cast<int>(man.managerGrade()) + 1);
        EXPECT_NE(man.factoryType(), FactoryType::None);
        EXPECT_NE(man.statMain(), STAT::None);
        for (const STAT stat : {man.statMain(), man.statSub(), man.statThird()}) {
            // The second and third stat may be None; the main one was already required above.
            if (stat != STAT::None) {
                EXPECT_NE(Tables::Stat::Get(stat), nullptr);
            }
        }
        int named = 0;
        for (const std::string* skill : {&man.skillKey1(), &man.skillKey2(), &man.skillKey3()}) {
            if (skill->empty()) continue;
            ++named;
            EXPECT_NE(Tables::ManagerSkill::Get(*skill), nullptr) << *skill;
        }
        // Every named skill must have been turned into an entry. A row with the first and third
        // key set and the second empty needs exactly 2.
        EXPECT_EQ(static_cast<int>(man.skillInfos.size()), named);
        if (!man.petKey().empty()) {
            const TablePetData* pet = Tables::Pet::Get(man.petKey());
            ASSERT_NE(pet, nullptr);
            // The pet has to name this same manager, so two managers cannot share one pet.
            EXPECT_EQ(pet->managerKey(), key);
        }
        grades.insert({man.worldType(), man.grade()});
    }
    for (const WorldType w : {WorldType::Main, WorldType::GoldMine, WorldType::Galaxy, WorldType::DiamondMine}) {
        for (int g = 1; g <= 3; ++g) {
            // All 12 pairs of four worlds and three grades need at least one manager.
            EXPECT_TRUE(grades.count({w, g})) << Tessary::EnumToString(w) << " grade " << g;
        }
    }
    // The rows the rules name.
    for (const char* key : {"Managers_3", "Managers_13"}) EXPECT_NE(Tables::Managers::Get(key), nullptr);
    for (const char* key : {"Pet_3", "Pet_13"}) EXPECT_NE(Tables::Pet::Get(key), nullptr);
}

TEST_F(FactoryWorkbookDataTest, PetsPointBackAtTheirManagers) {
    for (const auto& [key, pet] : Tables::Pet::datas()) {
        SCOPED_TRACE(key);
        const TableManagersData* man = Tables::Managers::Get(pet.managerKey());
        // Guards the dereferences below, and also refuses a pet that belongs to no manager.
        ASSERT_NE(man, nullptr);
        // The same link followed from the pet's side. It finds a pet whose manager names another
        // pet or none, which the walk over the managers would miss.
        EXPECT_EQ(man->petKey(), key);
        EXPECT_EQ(pet.factoryType(), man->factoryType());
        EXPECT_EQ(pet.grade(), man->grade());
        EXPECT_EQ(pet.grade(), static_cast<int>(pet.petGrade()) + 1);
        EXPECT_NE(pet.statMain(), STAT::None);
    }
}

TEST_F(FactoryWorkbookDataTest, SkillsUnlockInRisingOrderOnStatsWithRows) {
    for (const auto& [key, skill] : Tables::ManagerSkill::datas()) {
        SCOPED_TRACE(key);
        EXPECT_NE(Tables::Stat::Get(skill.stat()), nullptr);
        // A skill without any level could not be unlocked, and the loop below would let it pass.
        ASSERT_FALSE(skill.reqManagerLvs().empty());
        // Starts at 1 because each level is compared with the one before it. A single level
        // passes, and two equal levels fail.
        for (std::size_t i = 1; i < skill.reqManagerLvs().size(); ++i) {
            EXPECT_LT(skill.reqManagerLvs()[i - 1], skill.reqManagerLvs()[i]);
        }
    }
    // Each key ends with the name of the stat it describes, without the family prefix.
    std::set<STAT> stats;
    for (const auto& [key, stat] : Tables::Stat::datas()) {
        EXPECT_TRUE(stats.insert(stat.stat()).second) << key << " repeats a stat";
        // Everything up to the first underscore is dropped, so a name A_B_C needs a key ending in
        // _B_C. For a name without an underscore, find returns npos, npos + 1 wraps to 0 and the
        // whole name is used.
        const std::string name = Tessary::EnumToString(stat.stat());
        EXPECT_TRUE(key.ends_with("_" + name.substr(name.find('_') + 1))) << key;
    }
}

// The skeletons, sounds and texts the rows name are in the tables that hold them.
TEST_F(FactoryWorkbookDataTest, NamedSkeletonsSoundsAndTextsExist) {
    // Keys from all tables are gathered first and looked up in two loops at the end, so a new
    // table only has to add its keys here.
    std::vector<std::string> spines, texts;
    for (const auto& [key, man] : Tables::Managers::datas()) {
        spines.push_back(man.spineKey());
        texts.insert(texts.end(), {man.nameKey(), man.jobKey()});
        texts.insert(texts.end(), man.dialogues().begin(), man.dialogues().end());
    }
    for (const auto& [key, pet] : Tables::Pet::datas()) {
        spines.push_back(pet.spineKey());
        texts.insert(texts.end(), {pet.nameKey(), pet.subNameKey()});
    }
    for (const auto& [key, staff] : Tables::Staff::datas()) {
        spines.push_back(staff.spineKey());
        // Sounds come from this table alone, so they are checked on the spot.
        EXPECT_NE(Tables::Sound::Get(staff.sfxKey()), nullptr) << key;
    }
    for (const auto& [key, product] : Tables::Product::datas())
        texts.insert(texts.end(), {product.nameKey(), product.typeLocalKey()});
    for (const auto& [key, stat] : Tables::Stat::datas()) texts.push_back(stat.localizeKey());
    for (const auto& [key, skill] : Tables::ManagerSkill::datas()) {
        texts.push_back(skill.nameKey());
        // Only this text may be left empty; the other keys are looked up as they stand.
        if (!skill.targetLocalizeKey().empty()) texts.push_back(skill.targetLocalizeKey());
    }
    for (const std::string& spine : spines) EXPECT_NE(Tables::Spine::Get(spine), nullptr) << spine;
    // Expectations, so one run lists every missing text and not just the first.
    for (const std::string& text : texts) EXPECT_NE(Tables::Localize::Get(text), nullptr) << text;
}

}  // namespace
