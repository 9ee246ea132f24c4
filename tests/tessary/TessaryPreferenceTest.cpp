/*
 * Checks two editor settings that are kept as files in a "TessarySetting" folder under a base
 * directory. First access creates the files with defaults, later setters save, and resetting the
 * singletons forces a fresh load from disk. A file that cannot be read must raise an error and
 * stay untouched. The sheet account is answered from environment variables, and neither it nor
 * typed or previously stored values may be written to the file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Tessary/Editor/EditorSettingFile.h"
#include "Tessary/Editor/TessaryExSetting.h"
#include "Tessary/Editor/TessaryPreference.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/Util/IOHelper.h"

using Tessary::EditorSettingFile;
using Tessary::TessaryExSetting;
using Tessary::TessaryPreference;

namespace {

class TessaryPreferenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tessary::SingletonRegistry::ResetAll();
        base = std::filesystem::temp_directory_path() /
               ("scrapline-editor-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(base);
        std::filesystem::create_directories(base);
        // Points the setting files at the temporary folder. This has to come before a test touches
        // either setting, since first access creates files.
        EditorSettingFile::SetBaseDirectory(base);
    }
    void TearDown() override {
        // Drops the loaded settings and the account variables so that neither carries over into
        // the next test.
        Tessary::SingletonRegistry::ResetAll();
        ::unsetenv("SCRAPLINE_TABLE_CLIENT_ID");
        ::unsetenv("SCRAPLINE_TABLE_SECRET");
        std::filesystem::remove_all(base);
    }
    std::filesystem::path File(const char* name) const { return base / "TessarySetting" / name; }
    // Returns the file's content undecoded, for comparing it before and after or searching it for
    // text. A file that cannot be opened gives an empty string.
    std::string Raw(const char* name) const {
        std::ifstream in(File(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The setting's JSON text as the file stores it.
    std::string Stored(const char* name) const {
        std::string text;
        // Goes through the same helper that the broken-file test writes with, so a file of another
        // stored type fails here instead of yielding text.
        EXPECT_TRUE(Tessary::IOHelper::LoadFile(File(name).string(), text));
        return text;
    }

    std::filesystem::path base;
};

TEST_F(TessaryPreferenceTest, FirstAccessCreatesTheFolderAndTheFilesWithDefaults) {
    // Makes sure the folder is created by the access below and not by the fixture.
    ASSERT_FALSE(std::filesystem::exists(base / "TessarySetting"));
    EXPECT_FALSE(TessaryPreference::IsInitialize());
    // The account keys are present but empty, even in a newly created file.
    EXPECT_EQ(Stored(TessaryPreference::FileName), R"({"isInitialize":false,"dbClientID":"","dbSecret":""})");

    EXPECT_FALSE(TessaryExSetting::IsInitialize());
    EXPECT_EQ(Stored(TessaryExSetting::FileName), R"({"isInitialize":false})");
}

TEST_F(TessaryPreferenceTest, SavedValuesComeBackOnTheNextLoad) {
    TessaryPreference::IsInitialize(true);
    TessaryExSetting::IsInitialize(true);
    // Throws away the instances in memory, so the values checked below can only come from the
    // files.
    Tessary::SingletonRegistry::ResetAll();
    EditorSettingFile::SetBaseDirectory(base);
    EXPECT_TRUE(TessaryPreference::IsInitialize());
    EXPECT_TRUE(TessaryExSetting::IsInitialize());
}

TEST_F(TessaryPreferenceTest, ABrokenFileIsTheCallersErrorAndIsTriedAgainNextTime) {
    std::filesystem::create_directories(base / "TessarySetting");
    const std::string path = File(TessaryPreference::FileName).string();
    // Each entry damages the same file in a different way: no valid envelope, a wrong stored type,
    // truncated JSON, an array at the top level, and a string where a boolean belongs.
    const std::function<void()> breakers[] = {
        [&] { std::ofstream(path, std::ios::trunc) << "not json at all"; },
        [&] { Tessary::IOHelper::SaveFile(path, 7); },                                   // another stored type
        [&] { Tessary::IOHelper::SaveFile(path, std::string(R"({"isInitialize":)")); },  // cut short
        [&] { Tessary::IOHelper::SaveFile(path, std::string("[1]")); },                  // no object
        [&] { Tessary::IOHelper::SaveFile(path, std::string(R"({"isInitialize":"yes"})")); },
    };
    for (std::size_t i = 0; i < std::size(breakers); ++i) {
        SCOPED_TRACE(i);
        breakers[i]();
        // Taken after the damage and before the load, so that a rewrite during the failed load
        // would show as a difference.
        const std::string before = Raw(TessaryPreference::FileName);
        // There is no reset between passes, so a failed load must not leave a half-filled instance
        // behind. If it did, the next pass would get that instance and not throw.
        EXPECT_ANY_THROW(TessaryPreference::Instance());
        // The user's file is kept for them to mend, not replaced by defaults.
        EXPECT_EQ(Raw(TessaryPreference::FileName), before);
    }
    // A key the file lacks keeps its default.
    Tessary::IOHelper::SaveFile(path, std::string("{}"));
    // Succeeds without a reset after five failed loads, which shows that the file is read anew on
    // the next access.
    EXPECT_FALSE(TessaryPreference::IsInitialize());
}

TEST_F(TessaryPreferenceTest, TheSheetAccountComesFromTheEnvironmentAndNeverReachesTheFile) {
    ::setenv("SCRAPLINE_TABLE_CLIENT_ID", "client-7.apps", 1);
    ::setenv("SCRAPLINE_TABLE_SECRET", "abcdefghijklmnopqrstuvwx", 1);
    EXPECT_EQ(TessaryPreference::DB_CLIENT_ID(), "client-7.apps");
    EXPECT_EQ(TessaryPreference::DB_SECRET(), "abcdefghijklmnopqrstuvwx");

    // Neither typed values nor a file holding an account are kept.
    TessaryPreference::DB_SECRET("typed-secret");
    // Forgets the typed value in memory before a file with an account of its own is put in place.
    Tessary::SingletonRegistry::ResetAll();
    EditorSettingFile::SetBaseDirectory(base);
    std::filesystem::create_directories(base / "TessarySetting");
    Tessary::IOHelper::SaveFile(File(TessaryPreference::FileName).string(),
                                std::string(R"({"isInitialize":true,"dbClientID":"old-id","dbSecret":"old-secret"})"));
    // The account in the file is dropped while loading, not just left out when saving.
    EXPECT_TRUE(TessaryPreference::Instance().dbSecret.empty());
    TessaryPreference::Save();
    const std::string raw = Raw(TessaryPreference::FileName);
    // Covers the three sources an account could leak from: the old file, the typed value and the
    // environment, which is still set at this point.
    for (const char* secret : {"old-id", "old-secret", "typed-secret", "client-7.apps", "abcdefghijklmnopqrstuvwx"}) {
        EXPECT_EQ(raw.find(secret), std::string::npos) << secret;
    }
    // The flag was true only in the file written above, so this shows that the file was really
    // loaded and that just its account was ignored.
    EXPECT_TRUE(TessaryPreference::IsInitialize());
}

}  // namespace
