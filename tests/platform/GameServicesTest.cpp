/*
 * Drives the cloud store of GameServices through a plain folder that two simulated devices share.
 * The fixture holds a temporary home and an engine; UseDevice switches the process to another
 * player's home, and Synchronise runs one exchange to its end. A value set on one device reaches
 * the other once both have synchronised, the writer first. Home path, preferences and service
 * state are static, so they are reset at a switch, and teardown drops the engine before it resets
 * the registries.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/sdk/GameServices.h"
#include "platform/storage/Preferences.h"
#include "support/TempHome.h"

namespace {

using platform::GameServices;

class GameServicesTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(cloud); }
    void TearDown() override {
        engine.reset();
        platform::StaticRegistries::ResetAll();
    }

    // The device of one player: its own home, pointed at the shared cloud folder.
    void UseDevice(const std::string& name) {
        // The order matters: the state of the previous device goes first, then the home moves, and
        // the shared preferences are dropped last, so that the next Shared() call finds the new
        // home in place.
        GameServices::Reset();
        platform::Application::SetHome(home.folder / name);
        platform::Preferences::ResetShared();
        platform::Preferences::Shared().SetString(GameServices::CLOUD_FOLDER_PREF, cloud.string());
    }

    // Waits for the exchange to end and hands back the callback's answer. An empty result means
    // that the callback did not run, which a comparison with true or false also catches.
    std::optional<bool> Synchronise() {
        std::optional<bool> answer;
        GameServices::SynchronizeCloud([&](bool ok) { answer = ok; });
        GameServices::FinishSynchronisation();
        return answer;
    }

    testsupport::TempHome home;
    // The initialiser reads home.folder, so home has to be declared above it.
    std::filesystem::path cloud = home.folder / "cloud";
    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>();
};

TEST_F(GameServicesTest, WithoutAnExistingAbsoluteFolderSynchronisingAnswersFalseAtOnce) {
    // Three unusable settings: empty, relative, and absolute but absent. Nothing here waits, so
    // the callback must have run before SynchronizeCloud returns.
    for (const std::string& folder : {std::string(), std::string("relative/cloud"), (cloud / "missing").string()}) {
        platform::Preferences::Shared().SetString(GameServices::CLOUD_FOLDER_PREF, folder);
        std::optional<bool> answer;
        GameServices::SynchronizeCloud([&](bool ok) { answer = ok; });
        EXPECT_EQ(answer, std::optional<bool>(false)) << folder;
    }
}

TEST_F(GameServicesTest, AValueSavedInOneDataFolderIsReadInAnotherAndTheLastWriterWinsAKey) {
    UseDevice("phone");
    GameServices::SetCloudString("Key_user", "from the phone");
    GameServices::SetCloudString("other", "phone");
    EXPECT_EQ(Synchronise(), std::optional<bool>(true));

    UseDevice("laptop");
    EXPECT_FALSE(GameServices::GetCloudString("Key_user"));
    GameServices::SetCloudString("other", "laptop");
    EXPECT_EQ(Synchronise(), std::optional<bool>(true));
    EXPECT_EQ(GameServices::GetCloudString("Key_user"), std::optional<std::string>("from the phone"));
    EXPECT_EQ(GameServices::GetCloudString("other"), std::optional<std::string>("laptop"));

    UseDevice("phone");  // the local copy was kept on disk
    EXPECT_EQ(GameServices::GetCloudString("other"), std::optional<std::string>("phone"));
    // The phone has written nothing since its last exchange, so the laptop's later value replaces
    // its own.
    EXPECT_EQ(Synchronise(), std::optional<bool>(true));
    EXPECT_EQ(GameServices::GetCloudString("other"), std::optional<std::string>("laptop"));
}

TEST_F(GameServicesTest, TheAnswerComesAtTheEngineServicesStage) {
    UseDevice("phone");
    std::optional<bool> answer;
    GameServices::SynchronizeCloud([&](bool ok) { answer = ok; });
    // Asks whether the optional is still empty, not whether the answer is false: the callback is
    // held back until a frame runs.
    EXPECT_FALSE(answer);
    // Each frame looks whether the worker is done; the bound is generous and no frame waits.
    for (int frame = 0; frame < 1'000'000 && !answer; ++frame) engine->StepFrame();
    EXPECT_EQ(answer, std::optional<bool>(true));
}

TEST_F(GameServicesTest, AStoreThatIsTooLargeOrNotAnObjectOfTextsIsRefusedAndLeftAlone) {
    const std::filesystem::path store = cloud / GameServices::STORE_FILE;
    for (const char* contents : {R"({"a":1})", "[\"a\"]", "not json"}) {
        UseDevice("phone");
        std::ofstream(store, std::ios::trunc) << contents;
        GameServices::SetCloudString("Key_user", "mine");
        platform::LogCapture log;
        EXPECT_EQ(Synchronise(), std::optional<bool>(false)) << contents;
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "is refused")) << contents;
        std::ifstream in(store);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), contents);
    }
    UseDevice("phone");
    std::ofstream(store, std::ios::trunc) << "{}";
    // Pads the two bytes of "{}" to one byte past the limit, so the size alone is tested here.
    std::filesystem::resize_file(store, GameServices::MAX_STORE_BYTES + 1);
    GameServices::SetCloudString("Key_user", "mine");
    EXPECT_EQ(Synchronise(), std::optional<bool>(false));
    EXPECT_EQ(std::filesystem::file_size(store), GameServices::MAX_STORE_BYTES + 1);
}

}  // namespace
