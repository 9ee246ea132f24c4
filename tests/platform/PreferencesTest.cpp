/*
 * Checks a key-value store kept in a JSON file, mainly what survives on disk. Setters change only
 * the store in memory; Save writes a temporary file and renames it over the real one. A restart is
 * played by opening a second store on the same path, so whatever it returns must have come from
 * the file. The tests also put damaged, foreign or hostile contents in the file and read the log
 * for the expected complaints.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/LogCapture.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Preferences.h"

using platform::AtomicFile;
using platform::LogLevel;
using platform::Preferences;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    // Each test gets a folder named after itself, so tests do not share files. Removing it first
    // clears what an aborted run may have left.
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("scrapline-prefs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / "preferences.json";
    }
    // The shared store and the home folder belong to the whole process, so they are reset here or
    // the next test would inherit a store whose folder is gone.
    void TearDown() override {
        Preferences::ResetShared();
        platform::Application::SetHome({});
        std::filesystem::remove_all(folder);
    }

    // Binary mode keeps the bytes as they are for exact comparison. A missing file reads as an
    // empty string, just like an empty one.
    static std::string ReadAll(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteAll(const std::filesystem::path& path, const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file can be read on the next line.
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path folder;
    std::filesystem::path file;
};

}  // namespace

TEST_F(PreferencesTest, ValuesSurviveARestartOnlyOnceSaved) {
    {
        // The block ends this store before the next one opens, so the test also shows that
        // destroying a store does not save it.
        Preferences prefs(file);
        prefs.SetInt("Lang", 23);
        prefs.SetFloat("Sound_SfxVolume", 0.9f);
        prefs.SetString("CloudSaveTime", R"({"Ticks":638000000000000000})");
        prefs.SetInt("Gone", 1);
        prefs.DeleteKey("Gone");
        ASSERT_TRUE(prefs.Save());
        prefs.SetInt("Unsaved", 5);  // never saved: a restart does not see it
    }
    Preferences restarted(file);
    EXPECT_EQ(restarted.GetInt("Lang"), 23);
    EXPECT_FLOAT_EQ(restarted.GetFloat("Sound_SfxVolume"), 0.9f);
    EXPECT_EQ(restarted.GetString("CloudSaveTime"), R"({"Ticks":638000000000000000})");
    EXPECT_FALSE(restarted.HasKey("Gone"));
    EXPECT_FALSE(restarted.HasKey("Unsaved"));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPathFor(file)));

    restarted.DeleteAll();
    ASSERT_TRUE(restarted.Save());
    EXPECT_FALSE(Preferences(file).HasKey("Lang"));
}

TEST_F(PreferencesTest, AValueIsReadOnlyAsTheKindItWasStoredAs) {
    Preferences prefs(file);
    prefs.SetInt("i", 7);
    prefs.SetFloat("f", 1.0f);
    prefs.SetString("s", "12");
    // The default of -1 tells a refusal from a conversion, which would give 1 for the float and 12
    // for the text.
    EXPECT_EQ(prefs.GetInt("f", -1), -1);
    EXPECT_EQ(prefs.GetInt("s", -1), -1);
    EXPECT_FLOAT_EQ(prefs.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("i", "none"), "none");
    EXPECT_EQ(prefs.GetInt("missing"), 0);
    EXPECT_FLOAT_EQ(prefs.GetFloat("missing"), 0.0f);
    EXPECT_EQ(prefs.GetString("missing"), "");
    ASSERT_TRUE(prefs.Save());
    // The kinds survive the file too: a float of 1 is not read back as an integer.
    Preferences again(file);
    EXPECT_FLOAT_EQ(again.GetFloat("f"), 1.0f);
    EXPECT_EQ(again.GetInt("f", -1), -1);
    EXPECT_EQ(again.GetInt("i"), 7);
}

TEST_F(PreferencesTest, ACrashBetweenWriteAndRenameLeavesTheOldFile) {
    {
        Preferences prefs(file);
        prefs.SetInt("Lang", 23);
        ASSERT_TRUE(prefs.Save());
    }
    const auto before = ReadAll(file);
    // The new contents reach the temporary file, then the process dies before the rename.
    ASSERT_TRUE(AtomicFile::WriteTemporary(file, R"({"Lang": 14})").has_value());
    EXPECT_EQ(ReadAll(file), before);

    Preferences restarted(file);
    // The value is 23 and not the 14 in the temporary file, so loading does not pick up an
    // unfinished save.
    EXPECT_EQ(restarted.GetInt("Lang"), 23);
    // The stray temporary is harmless: the next save writes over it and leaves none behind.
    restarted.SetInt("Lang", 15);
    ASSERT_TRUE(restarted.Save());
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPathFor(file)));
    EXPECT_EQ(Preferences(file).GetInt("Lang"), 15);
}

TEST_F(PreferencesTest, AFailedRenameReportsFailureAndKeepsTheChangesForTheNextTry) {
    platform::LogCapture log;
    // A folder where the file should be: the rename cannot replace it.
    std::filesystem::create_directories(file / "blocker");
    Preferences prefs(file);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read the preferences file"));
    prefs.SetInt("Lang", 23);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "preferences not saved"));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPathFor(file)));

    std::filesystem::remove_all(file);
    // Nothing was set since the failed save, so that failure must have left the changes marked as
    // unsaved.
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(file).GetInt("Lang"), 23);
}

TEST_F(PreferencesTest, ABrokenFileIsLoggedAndKeptUntilTheNextSave) {
    // An object cut short, valid JSON that is not an object, and an empty file must all be handled
    // alike.
    for (const std::string broken : {R"({"Lang": 2)", "[1, 2]", ""}) {
        WriteAll(file, broken);
        platform::LogCapture log;
        Preferences prefs(file);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "broken")) << broken;
        EXPECT_FALSE(prefs.HasKey("Lang"));
        EXPECT_TRUE(prefs.Save());  // nothing changed: nothing written
        EXPECT_EQ(ReadAll(file), broken);
        prefs.SetInt("Lang", 10);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences(file).GetInt("Lang"), 10);
    }
}

TEST_F(PreferencesTest, OutOfRangeAndNonFiniteValuesAreNotTakenAsIntegersOrFloats) {
    // 4294967296 is 2^32. Cut down to 32 bits it would read as 0, so getting the default of -1
    // shows that it was refused.
    WriteAll(file, R"({"big": 4294967296, "neg": -5, "keep": true})");
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("big", -1), -1);
    EXPECT_EQ(prefs.GetInt("neg"), -5);
    EXPECT_TRUE(prefs.HasKey("keep"));  // a kind we do not write is left alone, not dropped

    platform::LogCapture log;
    prefs.SetFloat("volume", 0.5f);
    // JSON has no way to write NaN. The setter refuses it with a warning and the earlier 0.5
    // stays.
    prefs.SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "volume"));
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.5f);
    ASSERT_TRUE(prefs.Save());
    Preferences again(file);
    EXPECT_FLOAT_EQ(again.GetFloat("volume"), 0.5f);
    EXPECT_TRUE(again.HasKey("keep"));
}

TEST_F(PreferencesTest, TheSharedStoreLivesInTheConfigurationFolder) {
    platform::Application::SetHome(folder / "home");
    Preferences::Shared().SetInt("Lang", 22);
    ASSERT_TRUE(Preferences::Shared().Save());
    EXPECT_EQ(Preferences::Shared().File(), folder / "home" / "config" / "preferences.json");
    // Dropping the instance makes the next Shared() open the file again, so the 22 has to come
    // from disk.
    Preferences::ResetShared();
    EXPECT_EQ(Preferences::Shared().GetInt("Lang"), 22);
}

TEST_F(PreferencesTest, TextThatIsNotUtf8IsRefusedAndSavingStillWorks) {
    Preferences prefs(file);
    platform::LogCapture log;
    // Four ways to break UTF-8: bytes that never occur in it, a character in a longer form than
    // allowed, an encoded surrogate, and a sequence cut before its last byte.
    const std::string broken = "\xff\xfe";
    const std::string overlong = "\xc0\xaf";
    const std::string surrogate = "\xed\xa0\x80";
    for (const std::string& bad : {broken, overlong, surrogate, std::string("cut \xe2\x82")}) {
        prefs.SetString("Name", bad);
        prefs.SetString(bad, "value");
        prefs.SetInt(bad, 1);
        prefs.SetFloat(bad, 1.0f);
    }
    EXPECT_FALSE(prefs.HasKey("Name"));
    // Four bad texts times four setter calls, with one warning for each refusal, whether the bad
    // text is the key or the value.
    EXPECT_EQ(log.Count(LogLevel::Warning), 16u);
    prefs.SetString("Name", "공장 \xe2\x82\xac");  // Korean and a euro sign are fine
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(file).GetString("Name"), "공장 \xe2\x82\xac");
}

TEST_F(PreferencesTest, NestedValuesAreDroppedFromTheFile) {
    // Deep nesting once made the store copy itself until the stack ran out; such members are dropped on load.
    std::string deep = "{\"Deep\":";
    deep.append(100000, '[');
    deep.append(100000, ']');
    deep += R"(,"Int":3,"Float":0.5,"Text":"t","Flag":true,"None":null,"Obj":{"a":1}})";
    WriteAll(file, deep);
    platform::LogCapture log;
    Preferences prefs(file);
    // One warning for each dropped member, Deep and Obj, however deeply it nests.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    for (const char* gone : {"Deep", "Obj"}) EXPECT_FALSE(prefs.HasKey(gone)) << gone;
    EXPECT_TRUE(prefs.HasKey("Flag"));
    EXPECT_EQ(prefs.GetInt("Int"), 3);
    EXPECT_EQ(prefs.GetFloat("Float"), 0.5f);
    EXPECT_EQ(prefs.GetString("Text"), "t");
    prefs.SetInt("New", 1);
    ASSERT_TRUE(prefs.Save());
    // More than 200000 characters were loaded, so this small size shows that the dropped members
    // are not written back.
    EXPECT_LT(std::filesystem::file_size(file), 200u);
}
