/*
 * Tests how the game configuration is loaded, how its presets fill it and how the framework log
 * obeys it. Most tests write GameConfig.json into a temporary folder set as the data root, and the
 * next access reads it. The loaded result is kept, so a file has an effect only if it is written
 * before the first access or if Reload is called in between.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Log/DebugEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"

namespace {

class GameConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("game-config-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        platform::DataFolder::SetRoot(folder);
        Reload();
    }
    // The asset store keeps what it loaded: forget it with the registration so that the next access reads again.
    static void Reload() {
        platform::Resources::Reset();
        Tessary::SingletonRegistry::ResetAll();
    }
    void TearDown() override {
        platform::DataFolder::SetRoot({});
        Reload();
        std::filesystem::remove_all(folder);
        // The hook is static, and a test hangs a lambda on it that refers to a local counter; left
        // in place, it could be called after that counter is gone.
        GameConfig::PresetApplied() = nullptr;
    }
    // The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
    // the file closed before the caller goes on to load it.
    void Write(const std::string& text) { std::ofstream(folder / "GameConfig.json") << text; }

    std::filesystem::path folder;
};

}  // namespace

TEST_F(GameConfigTest, MissingFieldsKeepTheValuesOfANewAsset) {
    Write(R"({"Cheat": true, "UserDataFileName": "Save_1"})");
    const GameConfig* config = GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->Cheat);
    EXPECT_EQ(config->UserDataFileName, "Save_1");
    EXPECT_TRUE(config->ShowLog);
    EXPECT_FALSE(config->ShowLogTessary);
    EXPECT_EQ(config->StartWorldKey, "World_1_1");
    EXPECT_EQ(GameConfig().UserDataFileName, "UserData20220322_0001_01");
}

TEST_F(GameConfigTest, AFieldOfTheWrongKindMakesTheAssetMissing) {
    platform::LogCapture capture;
    Write(R"({"Cheat": "yes"})");
    // One bad field fails the whole asset instead of falling back to its default, so Instance can
    // return null and the cause is found only in the log.
    EXPECT_EQ(GameConfig::Instance(), nullptr);
    EXPECT_EQ(capture.Count(platform::LogLevel::Error), 1u);
}

TEST_F(GameConfigTest, PresetsWriteTheirColumns) {
    GameConfig config;
    int hooked = 0;
    // PresetApplied returns a reference, so assigning to it installs the hook. It runs once per
    // preset, and the dev, release and custom calls below bring the counter to 3.
    GameConfig::PresetApplied() = [&](GameConfig::Preset) { ++hooked; };
    config.SetDevMode();
    EXPECT_TRUE(config.Config && config.Cheat && config.ResetUserData && config.SkipTutorial && config.LogReporter);
    EXPECT_FALSE(config.SkipNewProduct || config.EnableLogEvent);
    EXPECT_TRUE(config.ShowLogTessary);
    // A new asset's name ends in _01 and this one does not, which shows that the preset wrote the
    // field.
    EXPECT_EQ(config.UserDataFileName, "UserData20220322_0001");
    config.SetReleaseMode();
    EXPECT_FALSE(config.Config || config.Cheat || config.ShowLog || config.ShowLogTessary || config.LogReporter);
    EXPECT_TRUE(config.EnableLogEvent);
    config.UserDataFileName = "other";
    config.Cheat = true;
    config.SetCustomMode();
    EXPECT_EQ(config.UserDataFileName, "UserData20220322_0001");
    EXPECT_TRUE(config.Cheat);  // the custom preset leaves the switches alone
    EXPECT_EQ(hooked, 3);
}

// Players get the release switches: no developer screen, no save reset, no cheats.
TEST_F(GameConfigTest, ShippedAssetReadsBackAsTheReleasePreset) {
    // Leaves the temporary folder, so that the reload below finds the shipped asset and not a file
    // written by a test.
    platform::DataFolder::SetRoot({});
    Reload();
    const GameConfig* shipped = GameConfig::Instance();
    ASSERT_NE(shipped, nullptr);
    GameConfig release;
    release.SetReleaseMode();
    EXPECT_EQ(shipped->ToJson(), release.ToJson());
}

TEST_F(GameConfigTest, FrameworkLogFollowsItsSwitch) {
    platform::LogCapture capture;
    Write(R"({"ShowLogTessary": false})");
    DEBUGEX_LOG_ERROR("hidden");
    // The level makes no difference: with the switch off, even an error is dropped.
    EXPECT_TRUE(capture.Lines().empty());

    // The log call above may already have loaded the configuration with the switch off, so it has
    // to be forgotten before the new file can count.
    Reload();
    Write(R"({"ShowLogTessary": true})");
    struct Named {
        std::string name() const { return "Pool_UI"; }
    };
    DEBUGEX_LOG("ready {0}");
    DEBUGEX_LOG_WARNING(42, Named{});
    DEBUGEX_LOG_EXCEPTION(std::runtime_error("boom"));
    // Outside a development build nothing is logged, even with the switch on.
    if constexpr (Tessary::IS_DEVELOPMENT_BUILD) {
        ASSERT_EQ(capture.Lines().size(), 3u);
        // The braces come through unchanged, so a message is not treated as a format pattern.
        EXPECT_EQ(capture.Lines()[0].text, "[Tessary] ready {0}");
        EXPECT_EQ(capture.Lines()[1].text, "[Tessary] 42");
        EXPECT_EQ(capture.Lines()[1].level, platform::LogLevel::Warning);
        EXPECT_EQ(capture.Lines()[1].context, "Pool_UI");
        // An exception is logged with its bare text, without the prefix that the other two lines
        // carry.
        EXPECT_EQ(capture.Lines()[2].text, "boom");
        EXPECT_EQ(capture.Lines()[2].level, platform::LogLevel::Error);
    } else {
        EXPECT_TRUE(capture.Lines().empty());
    }
}
