/*
 * Tests how ResourceManager finds sprites, prefabs and skeletons, when it loads them and what it
 * keeps. The fixture offers a small set of fake presentation assets, two prefabs and a Spine table
 * source; the last two tests withdraw the assets so that the engine's manifest is used instead.
 * The skeleton load counter and the log are what tell a cached answer from a new load and a
 * reported miss from a silent one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flow/FlowNeighbours.h"
#include "flow/ISpriteAtlas.h"
#include "flow/ManifestSkeletonAsset.h"
#include "flow/ManifestSpriteAtlas.h"
#include "platform/render/Sprite.h"
#include "flow/ResourceManager.h"
#include "platform/engine/LogCapture.h"
#include "platform/skeleton/SkeletonData.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/SpineTableSource.h"
#include "tables/TableSpineData.h"
#include "tables/generated/TableSpine.h"
#include "tables/generated/TablesSpine.h"

namespace {

// A sprite that is nothing but its name, which is all the index tests look at.
struct Sprite : ISprite {
    explicit Sprite(std::string n) : n(std::move(n)) {}
    const std::string& name() const override { return n; }
    std::string n;
};

struct Atlas : ISpriteAtlas {
    std::string n;
    std::vector<std::unique_ptr<Sprite>> sprites;
    const std::string& name() const override { return n; }
    // The atlas keeps ownership of its sprites and hands out plain pointers, which stay valid only
    // as long as the atlas does.
    std::vector<const ISprite*> GetSprites() const override {
        std::vector<const ISprite*> out;
        for (const auto& s : sprites) out.push_back(s.get());
        return out;
    }
};

struct Skeleton : ISkeletonAsset {
    std::string n = "Drone";
    const std::string& name() const override { return n; }
};

// The presentation assets of a small data folder; counts the skeleton loads.
struct Assets : IPresentationAssets {
    std::vector<std::unique_ptr<Atlas>> atlases;
    Skeleton drone;
    // Mutable because LoadSkeleton is const in the interface yet has to count its calls.
    mutable int skeletonLoads = 0;
    std::vector<const ISpriteAtlas*> LoadAllAtlases(const std::string&) const override {
        std::vector<const ISpriteAtlas*> out;
        for (const auto& a : atlases) out.push_back(a.get());
        return out;
    }
    // Offers no skeletons in bulk, so a Drone found in these tests can have come only from a
    // single LoadSkeleton call.
    std::vector<const ISkeletonAsset*> LoadAllSkeletons(const std::string&) const override { return {}; }
    const ISkeletonAsset* LoadSkeleton(const std::string& path) const override {
        // Counts the attempt before looking at the path, so a failed load raises the number as
        // well. The path must match exactly, folder and name.
        ++skeletonLoads;
        return path == "Spine/Units/Drone" ? &drone : nullptr;
    }
};

class ResourceManagerTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        assets = std::make_shared<Assets>();
        for (const char* name : {"Icons", "Units"}) {
            auto atlas = std::make_unique<Atlas>();
            atlas->n = name;
            assets->atlases.push_back(std::move(atlas));
        }
        // Once its suffix is dropped, this name collides with the Gem of the second atlas. The two
        // differ in their full names, so a test can tell which of them was kept.
        assets->atlases[0]->sprites.push_back(std::make_unique<Sprite>("Gem(Clone)"));
        assets->atlases[0]->sprites.push_back(std::make_unique<Sprite>("Coin"));
        assets->atlases[1]->sprites.push_back(std::make_unique<Sprite>("Gem"));
        // The fixture keeps its own reference to the assets, so tests can read the load counter
        // and compare against drone.
        FlowNeighbours::presentationAssets(assets);
        FlowNeighbours::spineTable(std::make_shared<SpineTableSource>());
        // The builder does nothing: these tests only need the prefab to exist under its path.
        platform::Prefab::Register("Prefabs/Unit/Junk", [](platform::GameObject&) {});
        platform::Prefab::Register("Prefabs/Popup/Extra", [](platform::GameObject&) {});
    }
    void TearDown() override {
        FreshEngineTest::TearDown();
        // Prefabs are registered through a static call and not held by the fixture, so they have
        // to be taken back by hand for the next test to start without them.
        platform::Prefab::Unregister("Prefabs/Unit/Junk");
        platform::Prefab::Unregister("Prefabs/Popup/Extra");
    }
    std::shared_ptr<Assets> assets;
};

TEST_F(ResourceManagerTest, SpritesAreIndexedWithoutCloneAndADuplicateNameIsLoggedOnce) {
    // The capture starts before LoadAll because the duplicate is reported while the sprites are
    // indexed.
    platform::LogCapture log;
    ResourceManager::In()->LoadAll();
    const ISprite* gem = ResourceManager::In()->GetSprite("Gem");
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->name(), "Gem(Clone)");  // the first one wins
    EXPECT_NE(ResourceManager::In()->GetSprite("Coin"), nullptr);
    // This count must come before the lookup of Nut, which logs an error of its own.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[Resources] 중복된 이름의 Sprite가 있습니다 Gem"));
    EXPECT_EQ(ResourceManager::In()->GetSprite("Nut"), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "로드 되지 않은 Sprite 입니다 Nut"));
}

TEST_F(ResourceManagerTest, TemplatesComeFromTheCacheWhateverThePathAndLoadOnDemandOtherwise) {
    ResourceManager* rm = ResourceManager::In();
    rm->LoadAll();
    const platform::Prefab* junk = rm->GetPrefab("Junk");
    ASSERT_NE(junk, nullptr);
    // The folder given here does not exist, yet the same template comes back: once cached, a
    // template is found by its name alone.
    EXPECT_EQ(rm->GetPrefab("Junk", "Elsewhere"), junk);
    platform::LogCapture log;
    EXPECT_EQ(rm->GetPrefab("Missing", "Prefabs/Popup"), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "ResourceLoad Fail! Missing"));
    EXPECT_NE(rm->GetInstance<platform::Transform>("Extra", "Prefabs/Popup", nullptr), nullptr);
}

TEST_F(ResourceManagerTest, SkeletonsByNameOnlyNeverLoad) {
    ResourceManager* rm = ResourceManager::In();
    // A name without a path is looked up in the cache only, so the first request answers null and
    // the counter stays at 0.
    EXPECT_EQ(rm->GetSpineSkeletonAssetData("Drone"), nullptr);
    EXPECT_EQ(assets->skeletonLoads, 0);
    // The folder and name are joined to Spine/Units/Drone and loaded. After that the bare name
    // finds the cached skeleton, which leaves the count at 1.
    EXPECT_EQ(rm->GetSpineSkeletonAssetData("Drone", "Spine/Units"), &assets->drone);
    EXPECT_EQ(rm->GetSpineSkeletonAssetData("Drone"), &assets->drone);
    EXPECT_EQ(assets->skeletonLoads, 1);
}


// A skeleton named by a Spine row: its asset name under its path, loaded once and cached by that name.
TEST_F(ResourceManagerTest, ASpineRowsSkeletonIsItsNameUnderItsPathLoadedOnce) {
    testsupport::SheetTables sheets;
    // Both rows have a name and a path, but the fake assets know only the Drone. The Ghost row
    // therefore exists in the table while its skeleton cannot be loaded.
    sheets.Use<Tessary::Table::TableSpine>(
        "Spine",
        "DB_FIELD_NAMES,skeletonAssetDataName,path,spineSkinNames,idle,attack,attack_critical,move,ready,action,hit\n"
        "DB_FIELD_TYPES,string,string,list_string,string,string,string,string,string,string,string\n"
        "Spine_Drone,Drone,Spine/Units,default,idle,,,,,,\n"
        "Spine_Ghost,Ghost,Spine/Units/,default,idle,,,,,,\n");
    ResourceManager* rm = ResourceManager::In();
    EXPECT_EQ(rm->GetSpineAssetWithSpineTableKey("Spine_Drone"), &assets->drone);
    // Asking with the row instead of its key reaches the same cached skeleton, so there is still
    // one load.
    EXPECT_EQ(rm->GetSpineAssetWithSpineTable(*Tables::Spine::Get("Spine_Drone")), &assets->drone);
    EXPECT_EQ(assets->skeletonLoads, 1);

    platform::LogCapture log;
    EXPECT_EQ(rm->GetSpineAssetWithSpineTableKey("Spine_Ghost"), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "ResourceLoad Fail! Ghost"));
    // Here the row itself is missing, not its skeleton, and the logged error names the key that
    // was asked for.
    EXPECT_EQ(rm->GetSpineAssetWithSpineTableKey("Spine_Nothing"), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Spine_Nothing"));

    // Without the table the cache cannot read a key's row: it logs and loads nothing. A row in hand still answers.
    FlowNeighbours::spineTable(nullptr);
    // The current count is remembered instead of assuming 1, because the failed Ghost request was
    // counted too.
    const int loads = assets->skeletonLoads;
    EXPECT_EQ(rm->GetSpineAssetWithSpineTableKey("Spine_Drone"), nullptr);
    EXPECT_EQ(rm->GetSpineAssetWithSpineTable(*Tables::Spine::Get("Spine_Drone")), &assets->drone);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no Spine table is registered"));
    EXPECT_EQ(assets->skeletonLoads, loads);
}

// Without presentation assets the skeletons are the engine's manifest entries: all of "Spine" at the load, and a
// shipped Spine row's skeleton on demand, with the animations its row names.
TEST_F(ResourceManagerTest, WithoutPresentationAssetsSkeletonsComeFromTheManifest) {
    // Replaces the assets that SetUp registered, which sends the manager to the manifest.
    FlowNeighbours::presentationAssets(nullptr);
    ResourceManager* rm = ResourceManager::In();
    rm->LoadAll();
    // The bare name is enough here because LoadAll has already filled the cache from the manifest.
    const ISkeletonAsset* boss = rm->GetSpineSkeletonAssetData("Char_Boss");
    ASSERT_NE(boss, nullptr);

    const auto* car = dynamic_cast<const ManifestSkeletonAsset*>(rm->GetSpineAssetWithSpineTableKey("Spine_Junk_Car_Blue"));
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->name(), "Junk_Car_Blue");
    const Tessary::Table::TableSpineData* row = Tables::Spine::Get("Spine_Junk_Car_Blue");
    // The animation names come from the table row and are looked up in the loaded skeleton data,
    // so this fails if the table and the skeleton file disagree.
    for (AnimKind kind : {AnimKind::idle, AnimKind::action, AnimKind::hit}) {
        EXPECT_NE(car->data().FindAnimation(row->GetAnimName(kind)), nullptr) << row->GetAnimName(kind);
    }
    // The same pointer on the second request shows that the skeleton was cached and not built
    // again.
    EXPECT_EQ(rm->GetSpineAssetWithSpineTableKey("Spine_Junk_Car_Blue"), car);
}

// Without atlases the manifest's entries are the sprites, by name without their folder; a name it lacks is logged
// once and answers a sprite that draws the missing-art look.
TEST_F(ResourceManagerTest, WithoutAtlasesTheSpriteManifestIsTheAtlas) {
    FlowNeighbours::presentationAssets(nullptr);
    ResourceManager* rm = ResourceManager::In();
    rm->LoadAll();
    const auto* unlock = dynamic_cast<const ManifestSprite*>(rm->GetSprite("icon_unlock_booster"));
    ASSERT_NE(unlock, nullptr);
    ASSERT_NE(unlock->sprite(), nullptr);
    EXPECT_TRUE(unlock->sprite()->look().has_value());  // the manifest's placeholder

    platform::LogCapture log;
    const auto* missing = dynamic_cast<const ManifestSprite*>(rm->GetSprite("NoSuchIcon"));
    // Unlike the atlas case above, where an unknown name gives null, the manifest case gives a
    // sprite object whose look is empty.
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->sprite()->look().has_value());
    EXPECT_EQ(rm->GetSprite("NoSuchIcon"), missing);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
}

}  // namespace
