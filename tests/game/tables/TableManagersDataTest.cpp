/*
 * Loads small stat, skill and manager sheets and checks how managers are resolved against the
 * other two. The fixture installs the stat and skill sheets, and each manager test adds its own
 * rows before the first lookup, because loading the managers reads both. The tests then cover stat
 * and skill entries, filtering by stat and target, lists by grade, type and world, rows with
 * missing references, and the arithmetic of skill levels.
 */
#include <gtest/gtest.h>

#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/ManagerSkill.h"
#include "tables/Managers.h"
#include "tables/Stat.h"
#include "tables/TableManagerSkillData.h"
#include "tables/TableManagersData.h"

namespace {

using namespace Tessary::Table;

// Has no row for M_CritDmg, which the test for missing references depends on.
constexpr const char* STATS =
    "DB_FIELD_NAMES,localizeKey,stat,mainSpriteName,spriteGoldMine,spriteGalaxy,spriteDiamondMine,unit,statCalcType\n"
    "DB_FIELD_TYPES,string,enum_STAT,string,string,string,string,string,enum_StatCalcType\n"
    "Stat_Manager_Atk,,M_Atk,,,,,,Mul\n"
    "Stat_Manager_Crit,,M_Crit,,,,,,Sum\n"
    "Stat_Manager_AtkSpd,,M_AtkSpd,,,,,,Mul\n"
    "Stat_Manager_SaleCapacity,,M_SaleCapacity,,,,,,Mul\n";

// reqManagerLvs is quoted so that its commas stay inside one cell. Skill_Anywhere leaves it empty
// and so has no level thresholds.
constexpr const char* SKILLS =
    "DB_FIELD_NAMES,iconName,nameKey,skillTarget,targetLocalizeKey,stat,value,valueIncrease,reqManagerLvs\n"
    "DB_FIELD_TYPES,string,string,enum_SkillTarget,string,enum_STAT,float,float,list_int\n"
    "Skill_Dismantle,,,Dismantle,,MS_Atk,0.1,0.05,\"1,10,30\"\n"
    "Skill_Group,,,AllDismantleManagers,,MS_Atk,0.2,0,\"5\"\n"
    "Skill_Sale,,,Sale,,MS_Atk,0.3,0,\"1\"\n"
    "Skill_Crit,,,Self,,MS_Crit,0.02,0.01,\"1\"\n"
    "Skill_Anywhere,,,None,,MS_Atk,0.1,0,\n";

// Columns from grade to dialogues; the sprite and text columns stay empty.
constexpr const char* MANAGERS_HEAD =
    "DB_FIELD_NAMES,grade,petKey,factoryType,worldType,managerGrade,nameKey,jobKey,statMain,statMainDefault,"
    "statMainInc,statSub,statSubDefault,statThird,statThirdDefault,skillKey1,skillKey2,skillKey3,spineKey,"
    "spritePicture,spriteFrame,spriteInnerFrame,spriteTypeIcon,storyGroupKey,rewardKey,dialogues\n"
    "DB_FIELD_TYPES,int,string,enum_FactoryType,enum_WorldType,enum_ManagerGrade,string,string,enum_STAT,double,"
    "double,enum_STAT,double,enum_STAT,double,string,string,string,string,string,string,string,string,string,string,"
    "list_string\n";

// Writes one row in the column order of MANAGERS_HEAD. The grade must be 1 to 3, since it also
// indexes the grade names. The skills text fills three cells and so always needs exactly two
// commas, as in "Skill_Sale,,". Main, sub and third stats get the fixed defaults 1.5, 0.05 and
// 1.2, and main an increase of 1.1.
std::string Manager(const std::string& key, int grade, const char* type, const char* world, const char* main,
                    const char* sub, const char* third, const char* skills) {
    static const char* GRADES[] = {"", "Rare", "Epic", "Legend"};
    return key + "," + std::to_string(grade) + ",," + type + "," + world + "," + GRADES[grade] + ",,," + main +
           ",1.5,1.1," + sub + ",0.05," + third + ",1.2," + skills + ",,,,,,,,\n";
}

class TableManagersDataTest : public testsupport::FreshEngineTest {
protected:
    testsupport::SheetTables sheets;

    void SetUp() override {
        // The base set-up runs first, and the sheets are installed on top of it.
        FreshEngineTest::SetUp();
        sheets.Use<TableStat>("Stat", STATS);
        sheets.Use<TableManagerSkill>("ManagerSkill", SKILLS);
    }
    // Call this before anything reads the managers, since the rows are resolved when the table
    // loads.
    void UseManagers(const std::string& rows) {
        sheets.Use<TableManagers>("Managers", std::string(MANAGERS_HEAD) + rows);
    }
};

TEST_F(TableManagersDataTest, LoadingResolvesStatsAndSkillsThroughTheirTables) {
    UseManagers(
        Manager("M_Digger", 1, "Dismantle", "Main", "M_Atk", "M_Crit", "M_AtkSpd", "Skill_Dismantle,,Skill_Crit") +
        Manager("M_Seller", 2, "Sale", "Main", "M_SaleCapacity", "None", "None", "Skill_Sale,,"));
    // Started before the first lookup, which is what loads the tables, so the count at the end
    // covers the loading.
    platform::LogCapture log;
    const TableManagersData* digger = Tables::Managers::Get("M_Digger");
    ASSERT_NE(digger, nullptr);
    // Loading the managers loaded both tables they read.
    EXPECT_NE(TableAccess::tableTableStat, nullptr);
    EXPECT_NE(TableAccess::tableTableManagerSkill, nullptr);
    ASSERT_EQ(digger->statDatas.size(), 3u);
    EXPECT_EQ(digger->statDatas.at(ManagerStatType::Main).statKind, STAT::M_Atk);
    EXPECT_DOUBLE_EQ(digger->statDatas.at(ManagerStatType::Main).incVal, 1.1);
    // The sheet has an increase column for the main stat only, so the other stats get 0.
    EXPECT_DOUBLE_EQ(digger->statDatas.at(ManagerStatType::Sub).incVal, 0.0);
    EXPECT_EQ(digger->statDatas.at(ManagerStatType::Third).statKind, STAT::M_AtkSpd);
    // The empty second skill is passed over; the third keeps its place after the first.
    ASSERT_EQ(digger->skillInfos.size(), 2u);
    EXPECT_EQ(digger->skillInfos[0].key, "Skill_Dismantle");
    EXPECT_EQ(digger->skillInfos[0].target, SkillTarget::Dismantle);
    EXPECT_EQ(digger->skillInfos[1].key, "Skill_Crit");
    EXPECT_EQ(digger->skillInfos[1].stat, STAT::MS_Crit);
    // A manager without a sub stat has no entry for it.
    EXPECT_EQ(Tables::Managers::GetStatKind("M_Seller", ManagerStatType::Sub), STAT::None);
    EXPECT_EQ(Tables::Managers::GetStatKind("M_Seller", ManagerStatType::Main), STAT::M_SaleCapacity);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

TEST_F(TableManagersDataTest, ContainedSkillsMatchTheStatAndLieInsideTheMask) {
    UseManagers(
        Manager("M_All", 3, "Dismantle", "Main", "M_Atk", "None", "None", "Skill_Dismantle,Skill_Sale,Skill_Group") +
        Manager("M_Free", 1, "Dismantle", "Main", "M_Atk", "None", "None", "Skill_Anywhere,,"));
    const TableManagersData* man = Tables::Managers::Get("M_All");
    ASSERT_NE(man, nullptr);
    // Skill_Sale has the right stat, but its target lies outside this mask, so only the other two
    // skills are kept, in the order the manager lists them.
    const SkillTarget dismantle = SkillTarget::Self | SkillTarget::Dismantle | SkillTarget::AllDismantleManagers;
    const auto& kept = man->GetContainStatSkills(STAT::MS_Atk, dismantle);
    // Compared before the next call, because that call changes the list kept refers to.
    EXPECT_EQ(kept, (std::vector<std::string>{"Skill_Dismantle", "Skill_Group"}));
    // The same list, refilled.
    const auto& sale = man->GetContainStatSkills(STAT::MS_Atk, SkillTarget::Self | SkillTarget::Sale);
    EXPECT_EQ(&sale, &kept);
    EXPECT_EQ(sale, (std::vector<std::string>{"Skill_Sale"}));
    // None of this manager's skills carries MS_Crit, so the stat filter alone empties the list.
    EXPECT_TRUE(man->GetContainStatSkills(STAT::MS_Crit, dismantle).empty());
    // A skill aimed at nothing in particular applies everywhere.
    EXPECT_EQ(Tables::Managers::Get("M_Free")->GetContainStatSkills(STAT::MS_Atk, SkillTarget::Self).size(), 1u);
}

TEST_F(TableManagersDataTest, ListsByGradeTypeAndWorld) {
    UseManagers(Manager("M_1", 1, "Dismantle", "Main", "M_Atk", "None", "None", ",,") +
                Manager("M_2", 2, "Dismantle", "Main", "M_Atk", "None", "None", ",,") +
                Manager("M_3", 2, "Sale", "Main", "M_SaleCapacity", "None", "None", ",,") +
                Manager("M_4", 2, "Sale", "GoldMine", "M_SaleCapacity", "None", "None", ",,"));
    // FactoryType::None places no limit on the type, so both grade 2 managers of Main are listed.
    // M_4 has the grade but belongs to another world.
    const auto& epic = Tables::Managers::GetManagers(2, FactoryType::None, WorldType::Main);
    EXPECT_EQ(epic, (std::vector<std::string>{"M_2", "M_3"}));
    // This overload reuses one list, so epic shows the new result from here on; its contents were
    // checked first.
    const auto& other = Tables::Managers::GetManagers(2, FactoryType::Sale, WorldType::GoldMine);
    EXPECT_EQ(&other, &epic);
    EXPECT_EQ(other, (std::vector<std::string>{"M_4"}));
    // The overload that takes only a world lists every grade, in sheet order.
    EXPECT_EQ(Tables::Managers::GetManagers(WorldType::Main), (std::vector<std::string>{"M_1", "M_2", "M_3"}));
    EXPECT_EQ(&Tables::Managers::GetManagers(WorldType::Main), &Tables::Managers::GetManagers(WorldType::Main));
    // No row names Galaxy, and a world without managers counts as 0.
    EXPECT_EQ(Tables::Managers::GetTotalManagerKindCount(WorldType::Galaxy), 0);
    EXPECT_EQ(Tables::Managers::GetGrade("M_3"), 2);
    EXPECT_EQ(Tables::Managers::GetManagerFacType("M_4"), FactoryType::Sale);
}

TEST_F(TableManagersDataTest, AManagerNamingAMissingStatOrSkillIsReportedAndLeftOut) {
    // M_NoStat names a stat without a row and M_NoSkill a skill without one. They sit between two
    // good rows, so the test also shows that loading goes on past them.
    UseManagers(Manager("M_Good", 1, "Dismantle", "Main", "M_Atk", "None", "None", "Skill_Dismantle,,") +
                Manager("M_NoStat", 1, "Dismantle", "Main", "M_Atk", "M_CritDmg", "None", "Skill_Dismantle,,") +
                Manager("M_NoSkill", 1, "Dismantle", "Main", "M_Atk", "None", "None", "Skill_Gone,,") +
                Manager("M_After", 1, "Dismantle", "Main", "M_Atk", "None", "None", "Skill_Dismantle,,"));
    platform::LogCapture log;
    const TableManagersData* noStat = Tables::Managers::Get("M_NoStat");
    // A rejected row can still be found by key, so callers tell it apart by IsValid, not by a null
    // result.
    ASSERT_NE(noStat, nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "M_CritDmg 이 일치하는 데이터가 없습니다."));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[Table] Managers row M_NoStat names the stat M_CritDmg"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[Table] Managers row M_NoSkill names the skill Skill_Gone"));
    // Nothing half-built: the bad rows carry nothing, and the rows after them loaded whole.
    EXPECT_FALSE(noStat->IsValid());
    EXPECT_TRUE(noStat->statDatas.empty());
    EXPECT_TRUE(noStat->skillInfos.empty());
    EXPECT_FALSE(Tables::Managers::Get("M_NoSkill")->IsValid());
    const TableManagersData* after = Tables::Managers::Get("M_After");
    EXPECT_TRUE(after->IsValid());
    EXPECT_EQ(after->skillInfos.size(), 1u);
    // The lists pass over the rejected rows, both by world alone and by grade, type and world.
    EXPECT_EQ(Tables::Managers::GetManagers(WorldType::Main), (std::vector<std::string>{"M_Good", "M_After"}));
    EXPECT_EQ(Tables::Managers::GetManagers(1, FactoryType::Dismantle, WorldType::Main),
              (std::vector<std::string>{"M_Good", "M_After"}));
}

TEST_F(TableManagersDataTest, SkillLevelsAndEffects) {
    const TableManagerSkillData* skill = Tables::ManagerSkill::Get("Skill_Dismantle");
    ASSERT_NE(skill, nullptr);
    // The skill level is the number of thresholds in 1, 10, 30 that the manager level has reached.
    // Level 29 has passed 1 and 10, which gives 2; level 30 meets the third, and nothing beyond it
    // adds more.
    const struct { int manLv, skillLv; } levels[] = {{0, 0}, {1, 1}, {9, 1}, {10, 2}, {29, 2}, {30, 3}, {99, 3}};
    for (const auto& l : levels) EXPECT_EQ(skill->GetSkillLv(l.manLv), l.skillLv) << "manager level " << l.manLv;
    EXPECT_EQ(skill->GetMaxSkillLv(), 3);
    // Level 1 gives the base value of 0.1, shown as 10 percent.
    EXPECT_FLOAT_EQ(skill->GetEffectValueToPercent(1), 10.0f);
    // Each level after the first adds the increase: 0.1 + 2 * 0.05 = 0.2 at level 3.
    EXPECT_FLOAT_EQ(skill->GetEffectValue(3), 0.2f);
    EXPECT_FLOAT_EQ(Tables::ManagerSkill::GetEffectValue("Skill_Dismantle", 3), 0.2f);
    // Asking for 2 gives the second threshold, 10, and asking for 0 gives the last, 30. A skill
    // without thresholds answers 0.
    EXPECT_EQ(skill->GetNextUnlockLv(2), 10);
    EXPECT_EQ(skill->GetNextUnlockLv(0), 30);
    EXPECT_EQ(Tables::ManagerSkill::Get("Skill_Anywhere")->GetNextUnlockLv(1), 0);
    EXPECT_EQ(skill->GetTargetString(), "");
}

}  // namespace
