// The sprites that factory, product, stat, manager and pet rows name, through the resource caches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flow/ISpriteAtlas.h"
#include "flow/ResourceManager.h"
#include "game/tables/FactorySheets.h"
#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/Factory.h"
#include "tables/Pet.h"
#include "tables/Stat.h"
#include "tables/TableStatData.h"

namespace {

using namespace Tessary::Table;

// Minimal sprite that owns its name, because name() hands out a reference that must outlive the
// call.
struct Sprite : ISprite {
    // In the initialiser the outer n is the member and the n inside std::move is the parameter, so
    // the text is moved in and not copied again.
    explicit Sprite(std::string n) : n(std::move(n)) {}
    const std::string& name() const override { return n; }
    std::string n;
};

struct Atlas : ISpriteAtlas {
    std::string n = "Test";
    // Held by unique_ptr so that growing the vector moves the owners and not the sprites; the raw
    // pointers from GetSprites stay good while the atlas keeps them.
    std::vector<std::unique_ptr<Sprite>> sprites;
    const std::string& name() const override { return n; }
    std::vector<const ISprite*> GetSprites() const override {
        std::vector<const ISprite*> out;
        for (const auto& s : sprites) out.push_back(s.get());
        return out;
    }
};

class TableSpritesTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        // Icon_Gold and Icon_Dia, which the stat row below names, are not among these sprites, so
        // asking for the gold-mine icon misses.
        for (const char* name : {"Icon_Galaxy", "Icon_Main", "Bg_Manager_Epic", "Bg_Manager_Rare", "Bg_Factory_Gold"}) {
            atlas.sprites.push_back(std::make_unique<Sprite>(name));
        }
        ResourceManager::In()->LoadSprite(atlas);
        sheets.Use<TableStat>(
            "Stat",
            "DB_FIELD_NAMES,localizeKey,stat,mainSpriteName,spriteGoldMine,spriteGalaxy,spriteDiamondMine,unit,"
            "statCalcType\n"
            "DB_FIELD_TYPES,string,enum_STAT,string,string,string,string,string,enum_StatCalcType\n"
            "Stat_Factory_PachinkoAssetProfit,,F_PachinkoAssetProfit,Icon_Main,Icon_Gold,Icon_Galaxy,Icon_Dia,,Mul\n");
    }

    // A member and not a local of SetUp: the resource manager is given sprites owned here, so they
    // have to last through the test body.
    Atlas atlas;
    testsupport::SheetTables sheets;
};

TEST_F(TableSpritesTest, AStatShowsTheIconOfTheWorldType) {
    const TableStatData* stat = Tables::Stat::Get(STAT::F_PachinkoAssetProfit);
    ASSERT_NE(stat, nullptr);
    ASSERT_NE(stat->GetIcon(WorldType::Galaxy), nullptr);
    EXPECT_EQ(stat->GetIcon(WorldType::Galaxy)->name(), "Icon_Galaxy");
    EXPECT_EQ(stat->GetIcon(WorldType::Main)->name(), "Icon_Main");
    // A world type without an icon column throws, whereas a named icon whose sprite is not loaded
    // gives null and an error, as F_Balls does below.
    EXPECT_THROW(stat->GetIcon(static_cast<WorldType>(4)), std::out_of_range);
    // A factory's main-stat icon follows its kind and its world.
    sheets.Use<TableFactory>("Factory", testsupport::FACTORY_SHEET);
    platform::LogCapture log;
    EXPECT_EQ(Tables::Factory::GetFactoryMainStatIcon("F_Balls"), nullptr);  // a gold-mine icon not loaded
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "로드 되지 않은 Sprite 입니다 Icon_Gold"));
}

TEST_F(TableSpritesTest, AFactoryWithoutABackgroundAsksForNone) {
    sheets.Use<TableFactory>("Factory", testsupport::FACTORY_SHEET);
    platform::LogCapture log;
    EXPECT_EQ(Tables::Factory::GetSprite("F_Hammer"), nullptr);
    // Null alone would also fit a failed lookup; the error count of zero shows that no sprite was
    // asked for.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

TEST_F(TableSpritesTest, PopupBackgroundsByGrade) {
    sheets.Use<TablePet>(
        "Pet",
        "DB_FIELD_NAMES,grade,managerKey,factoryType,petGrade,nameKey,subNameKey,statMain,statMainDefault,"
        "statMainInc,rewardKey,spineKey,spritePicture,spriteFrame,spriteInnerFrame,spriteTypeIcon,storyGroupKey\n"
        "DB_FIELD_TYPES,int,string,enum_FactoryType,enum_ManagerGrade,string,string,enum_STAT,double,double,string,"
        "string,string,string,string,string,string\n"
        "Pet_1,1,Managers_1,Dismantle,Rare,,,P_Atk,1.1,1.05,,,,,,,\n"
        "Pet_2,2,Managers_2,Sale,Epic,,,P_Atk,1.1,1.05,,,,,,,\n"
        "Pet_4,4,Managers_4,Sale,Epic,,,P_Atk,1.1,1.05,,,,,,,\n");
    // The number in grade picks the background, not petGrade: Pet_2 and Pet_4 are both Epic, yet
    // grade 2 gives Bg_Manager_Epic and grade 4 gives nothing.
    EXPECT_EQ(Tables::Pet::GetPetPopupBackgroundSprite("Pet_2")->name(), "Bg_Manager_Epic");
    EXPECT_EQ(Tables::Pet::GetPetPopupBackgroundSprite("Pet_1")->name(), "Bg_Manager_Rare");
    platform::LogCapture log;
    EXPECT_EQ(Tables::Pet::GetPetPopupBackgroundSprite("Pet_4"), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "잘못된 등급"));
    // The unknown grade is warned about, and the sprite lookup still takes place, which adds the
    // error for a sprite that is not loaded.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "로드 되지 않은 Sprite 입니다 "));
}

}  // namespace
