/*
 * Runs the start-up check of the settings assets against a private copy of the data folder in
 * which chosen files are missing or malformed. SetUp fills the copy and points the data folder at
 * it, Damage replaces or removes one file, and a log capture then counts the errors that Run
 * leaves. Run answers with a message when the game cannot start, which here only a bad game
 * configuration causes, and with nothing when play can go on.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Tessary/Config/GameConfig.h"
#include "flow/CameraConfig.h"
#include "modes/SettingsAssetCheck.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"
#include "support/FreshEngineTest.h"
#include "world/FacConfig.h"

namespace {

// A copy of the data folder's settings assets (the files at its root) in a folder of the test's own, which the
// game then reads; a case damages one of them.
class SettingsAssetCheckTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        const auto source = platform::DataFolder::Root();
        // The process id keeps test processes that run side by side out of each other's folder,
        // and the removal below clears what an earlier process with the same id may have left.
        folder = std::filesystem::temp_directory_path() / ("scrapline-settings-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (const auto& entry : std::filesystem::directory_iterator(source)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
            }
        }
        platform::DataFolder::SetRoot(folder);
    }
    void TearDown() override {
        platform::DataFolder::SetRoot({});
        FreshEngineTest::TearDown();
        // Deleted last, after the data folder has been pointed elsewhere and the engine torn down,
        // so neither still relies on these files.
        std::filesystem::remove_all(folder);
    }

    // Replaces the asset's file; no text at all removes it.
    void Damage(const std::string& name, const std::optional<std::string>& text) {
        const auto path = folder / (name + ".json");
        std::filesystem::remove(path);
        // An empty string still creates a file of no bytes, which is a different case from no
        // value, where the file stays absent.
        if (text) std::ofstream(path, std::ios::binary) << *text;
    }

    // The error lines that name the file.
    static std::vector<std::string> ErrorsNaming(const platform::LogCapture& log, const std::string& file) {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines()) {
            if (line.level == platform::LogLevel::Error && line.text.find(file) != std::string::npos)
                lines.push_back(line.text);
        }
        return lines;
    }

    std::filesystem::path folder;
};

TEST_F(SettingsAssetCheckTest, SoundSettingsStartWithoutAWord) {
    platform::LogCapture log;
    EXPECT_EQ(SettingsAssetCheck::Run(), std::nullopt);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
    ASSERT_NE(GameConfig::Instance(), nullptr);
    EXPECT_EQ(GameConfig::Instance()->UserDataFileName, "UserData20220322_0001");
}

TEST_F(SettingsAssetCheckTest, AnUnreadableGameConfigurationStopsTheStartWithOneErrorNamingItsFile) {
    // The sound text is read before the loop overwrites the file, because the truncated case is
    // cut from it.
    const std::string text = [&] {
        std::ifstream in(folder / "GameConfig.json", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    struct Case {
        const char* what;
        std::optional<std::string> text;
    };
    // The first five leave no JSON object to read at all. The last four are well-formed objects in
    // which a single setting has the wrong type, and that alone must stop the start.
    const Case cases[] = {
        {"missing", std::nullopt},
        {"truncated", text.substr(0, text.size() / 2)},
        {"not JSON", "Config = false"},
        {"empty", ""},
        {"an array", "[false, true]"},
        {"a switch that is text", R"({"Cheat": "yes"})"},
        {"a save-file name that is a number", R"({"UserDataFileName": 20220322})"},
        {"a reset hour that is text", R"({"MidnightResetTime": "midnight"})"},
        {"a start world that is null", R"({"StartWorldKey": null})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgets the singletons and loaded resources of the case before; a configuration kept
        // from there could answer in place of the newly damaged file.
        Tessary::SingletonRegistry::ResetAll();
        platform::Resources::Reset();
        Damage("GameConfig", c.text);
        platform::LogCapture log;
        const auto cannotStart = SettingsAssetCheck::Run();
        ASSERT_TRUE(cannotStart.has_value());
        EXPECT_NE(cannotStart->find((folder / "GameConfig.json").string()), std::string::npos) << *cannotStart;
        EXPECT_EQ(ErrorsNaming(log, "GameConfig.json").size(), 1u);
        // The total equals the count for this file, so the failure is not reported a second time
        // in a line that leaves out the file name.
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    }
}

TEST_F(SettingsAssetCheckTest, AnyOtherUnreadableSettingsAssetIsSaidOnceAndPlaysOnItsDefaults) {
    // One asset is absent and the other breaks off in the middle of a value; each gets a line of
    // its own, which makes the total two.
    Damage("CameraConfig", std::nullopt);
    Damage("FacConfig", R"({"unused": )");
    platform::LogCapture log;
    EXPECT_EQ(SettingsAssetCheck::Run(), std::nullopt);
    EXPECT_EQ(ErrorsNaming(log, "CameraConfig.json").size(), 1u);
    EXPECT_EQ(ErrorsNaming(log, "FacConfig.json").size(), 1u);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u);

    // The defaults stand in from then on, for every reader.
    ASSERT_NE(CameraConfig::Instance(), nullptr);
    ASSERT_NE(FacConfig::Instance(), nullptr);
    // A reader that loads the asset by name gets the very object the singleton holds, so there is
    // one set of defaults and not two that could drift apart.
    EXPECT_EQ(platform::Resources::Load<FacConfig>("FacConfig"), FacConfig::Instance());
}

}  // namespace
