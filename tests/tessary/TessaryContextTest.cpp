/*
 * Checks the shared context that answers localized texts and the system language, using a settings
 * asset written to a temporary data folder. The instance is loaded on first access and then held,
 * so a test that changes the file must reset the instance before it reads again. The tests cover
 * the separate lookups of the two sides, a language read from the asset or set in code, and the
 * fallbacks for an absent or broken asset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "Tessary/TessaryContext.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/LogCapture.h"

using Tessary::TessaryContext;
using Tessary::TessaryUser;

namespace {

class TessaryContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test processes from sharing a folder.
        folder = std::filesystem::temp_directory_path() / ("tessary-context-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        platform::DataFolder::SetRoot(folder);
        TessaryContext::ResetInstance();
        // Written after the reset and before any access, so the first load finds a valid asset
        // with no keys. Tests can still overwrite it before they touch the instance.
        WriteSettings("{}");
    }
    void TearDown() override {
        TessaryContext::ResetInstance();
        platform::DataFolder::SetRoot({});
        std::filesystem::remove_all(folder);
    }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so a load
    // right after it sees the full text.
    void WriteSettings(const std::string& text) { std::ofstream(folder / "TessaryContext.json") << text; }

    std::filesystem::path folder;
};

}  // namespace

TEST_F(TessaryContextTest, EachSideAsksItsOwnLookupAndAnswersEmptyWithoutOne) {
    EXPECT_EQ(TessaryContext::Localize(TessaryUser::User, "Lo_UI_Plus"), "");
    TessaryContext::Instance()->SetUserContextClient([](std::string_view key) { return "game:" + std::string(key); });
    EXPECT_EQ(TessaryContext::Localize(TessaryUser::User, "Lo_UI_Plus"), "game:Lo_UI_Plus");
    // Setting the user side's lookup must not serve the core side, which still has none.
    EXPECT_EQ(TessaryContext::Localize(TessaryUser::Core, "Lo_UI_Plus"), "");
    TessaryContext::Instance()->SetUserContextCore([](std::string_view key) { return "core:" + std::string(key); });
    EXPECT_EQ(TessaryContext::Localize(TessaryUser::Core, "K"), "core:K");
    // The value 7 is neither User nor Core here, and it must fall to the core lookup instead of
    // failing.
    EXPECT_EQ(TessaryContext::Localize(static_cast<TessaryUser>(7), "K"),
              "core:K");  // any other side is the framework's
}

TEST_F(TessaryContextTest, SystemLanguageComesFromTheSettingsAsset) {
    EXPECT_EQ(TessaryContext::SystemLanguage(), TessaryContext::DEFAULT_SYSTEM_LANGUAGE);
    // The check above has already loaded the instance, so without this reset the new file would
    // not be read.
    TessaryContext::ResetInstance();
    WriteSettings(R"({"systemLanguage": 23})");
    EXPECT_EQ(TessaryContext::SystemLanguage(), 23);
    TessaryContext::SystemLanguage(14);
    EXPECT_EQ(TessaryContext::SystemLanguage(), 14);
}

TEST_F(TessaryContextTest, AMissingAssetAnswersEmptyTextsAndTheDefaultLanguage) {
    // Removes the asset that SetUp wrote. The reset after it makes the next access look for the
    // file again.
    std::filesystem::remove(folder / "TessaryContext.json");
    TessaryContext::ResetInstance();
    EXPECT_EQ(TessaryContext::Instance(), nullptr);
    EXPECT_EQ(TessaryContext::Localize(TessaryUser::Core, "K"), "");
    // With no instance there is nowhere to keep the 14. The call must pass without a crash, and
    // the getter still answers the default.
    TessaryContext::SystemLanguage(14);
    EXPECT_EQ(TessaryContext::SystemLanguage(), TessaryContext::DEFAULT_SYSTEM_LANGUAGE);
}

TEST_F(TessaryContextTest, BrokenSettingsLogAndKeepTheDefault) {
    platform::LogCapture capture;
    // The closing brace is absent, so this is not valid JSON. It is written before the first
    // access, so no reset is needed here.
    WriteSettings(R"({"systemLanguage": "fr")");
    EXPECT_EQ(TessaryContext::SystemLanguage(), TessaryContext::DEFAULT_SYSTEM_LANGUAGE);
    EXPECT_EQ(capture.Count(platform::LogLevel::Error), 1u);
    TessaryContext::ResetInstance();
    // Valid JSON this time, but with a string where a number belongs. It must log a second error
    // and leave the default language.
    WriteSettings(R"({"systemLanguage": "fr"})");
    EXPECT_EQ(TessaryContext::SystemLanguage(), TessaryContext::DEFAULT_SYSTEM_LANGUAGE);
    EXPECT_EQ(capture.Count(platform::LogLevel::Error), 2u);
}
