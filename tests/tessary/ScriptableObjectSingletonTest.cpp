/*
 * Checks how a settings object is read from a JSON file in the data folder, announced once through
 * OnCreated and then handed out as the same pointer. The fixture gives each test its own empty
 * folder as data root and clears the loaded resources, the registry and the creation counter. A
 * test then writes the asset, asks for the instance and compares the loaded fields and the number
 * of OnCreated calls.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "Tessary/Singleton/ScriptableObjectSingleton.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"

namespace SettingsFixture {

struct SampleConfig : Tessary::ScriptableObjectSingleton<SampleConfig> {
    // Static, so the count spans instances and would run on from test to test; SetUp has to zero
    // it.
    static inline int created = 0;
    int speed = 3;
    std::string title = "default";

    void OnCreated() override { ++created; }
    void FromJson(const nlohmann::ordered_json& json) override {
        // The member's present value is the fallback, so {"speed": 9} gives speed 9 and leaves the
        // title at "default". value() throws when the stored kind does not convert, as with "fast"
        // for the int.
        speed = json.value("speed", speed);
        title = json.value("title", title);
    }
};

}  // namespace SettingsFixture

namespace {

using SettingsFixture::SampleConfig;

class ScriptableObjectSingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Resources::ResetAll();
        Tessary::SingletonRegistry::ResetAll();
        SampleConfig::created = 0;
        // The test name keeps the tests of this fixture out of each other's folders. A repeated
        // run can produce the same name, so leftovers are removed before the folder is created.
        folder = std::filesystem::temp_directory_path() /
                 ("scrapline-so-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        platform::DataFolder::SetRoot(folder);
    }
    void TearDown() override {
        platform::Resources::ResetAll();
        Tessary::SingletonRegistry::ResetAll();
        platform::DataFolder::SetRoot({});
        std::filesystem::remove_all(folder);
    }
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the next Instance() call. Opening truncates the file, so a second Write replaces the first.
    void Write(const std::string& text) { std::ofstream(folder / "SampleConfig.json") << text; }

    std::filesystem::path folder;
};

TEST_F(ScriptableObjectSingletonTest, StoredUnderTheShortTypeName) {
    EXPECT_EQ(SampleConfig::AssetName(), "SampleConfig");
}

TEST_F(ScriptableObjectSingletonTest, MissingThenPresentLoadsOnceWithOnCreated) {
    EXPECT_EQ(SampleConfig::Instance(), nullptr);
    EXPECT_EQ(SampleConfig::Instance(), nullptr);
    EXPECT_FALSE(SampleConfig::IsValid());
    EXPECT_EQ(SampleConfig::created, 0);

    // The two misses above are not remembered: once the file exists, the same call loads it.
    Write(R"({"speed": 9})");
    SampleConfig* const loaded = SampleConfig::Instance();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->speed, 9);
    EXPECT_EQ(loaded->title, "default");
    EXPECT_EQ(SampleConfig::created, 1);

    EXPECT_EQ(SampleConfig::Instance(), loaded);
    EXPECT_EQ(SampleConfig::created, 1);
}

TEST_F(ScriptableObjectSingletonTest, IsValidLoadsWithoutTouchingTheRegistration) {
    Write(R"({"speed": 1})");
    EXPECT_TRUE(SampleConfig::IsValid());
    // IsValid() has loaded the asset, but OnCreated waits for the first Instance() call, so the
    // counter is still 0.
    EXPECT_EQ(SampleConfig::created, 0);

    SampleConfig* const loaded = SampleConfig::Instance();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(SampleConfig::created, 1);
    EXPECT_TRUE(SampleConfig::IsValid());
    EXPECT_EQ(SampleConfig::Instance(), loaded);
}

TEST_F(ScriptableObjectSingletonTest, BrokenAssetsAreLoggedAndTreatedAsMissing) {
    // Text that is no JSON, a root that is no object and a field of the wrong kind all end in
    // null. The capture is made anew in each pass, so exactly one error is expected per text.
    for (const std::string text : {"{not json", "[1, 2]", R"({"speed": "fast"})"}) {
        SCOPED_TRACE(text);
        Write(text);
        platform::LogCapture capture;
        EXPECT_EQ(SampleConfig::Instance(), nullptr);
        EXPECT_EQ(capture.Count(platform::LogLevel::Error), 1u);
    }
    Write(R"({"speed": 4})");
    ASSERT_NE(SampleConfig::Instance(), nullptr);
    EXPECT_EQ(SampleConfig::Instance()->speed, 4);
    EXPECT_EQ(SampleConfig::created, 1);
}

TEST_F(ScriptableObjectSingletonTest, ResetLetsTheNextAccessLoadAndCreateAgain) {
    Write(R"({"title": "first"})");
    ASSERT_NE(SampleConfig::Instance(), nullptr);
    // Dropping the loaded asset and the registration makes the next access read the rewritten file
    // and run OnCreated a second time.
    platform::Resources::Reset();
    Tessary::SingletonRegistry::ResetAll();
    Write(R"({"title": "second"})");
    ASSERT_NE(SampleConfig::Instance(), nullptr);
    EXPECT_EQ(SampleConfig::Instance()->title, "second");
    EXPECT_EQ(SampleConfig::created, 2);
}

}  // namespace
