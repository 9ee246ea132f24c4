/*
 * Tests the helper that builds paths and keeps one object per text file. A load has three
 * outcomes: true with the object, false when the file is missing, and an exception when the
 * contents do not fit; in the last two the output keeps its old value. Each test works in a
 * temporary folder of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <typeinfo>

#include "Tessary/Util/IOHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogCapture.h"
#include "platform/storage/AtomicFile.h"

using Tessary::IOHelper;

namespace {

class IOHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the folder name, so tests started side by side do not
        // share files.
        folder = std::filesystem::temp_directory_path() /
                 ("scrapline-io-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short never reached TearDown, so its leftovers are removed before the
        // folder is made again.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

}  // namespace

TEST_F(IOHelperTest, PathTexts) {
    EXPECT_EQ(IOHelper::GetFileFullPath("A", "b"), "A/b.txt");
    EXPECT_EQ(IOHelper::GetDirectoryPath(ePathType::ResourceFont), "Level");
    EXPECT_EQ(IOHelper::GetDirectoryPath(ePathType::ResourceSprite), "Level");
    // A value cast from outside the named kinds falls back to the persistent data folder instead
    // of failing.
    EXPECT_EQ(IOHelper::GetDirectoryPath(static_cast<ePathType>(7)),
              platform::Application::persistentDataPath().string());
    EXPECT_EQ(IOHelper::GetFileFullPath(ePathType::ResourceSprite, "atlas"), "Level/atlas.txt");
}

TEST_F(IOHelperTest, SavesAndLoadsOneObjectPerFileLeavingNoTemporary) {
    const std::string path = IOHelper::GetFileFullPath(folder.string(), "settings");
    // The type is spelled out because a bare literal would not be deduced as std::string.
    IOHelper::SaveFile<std::string>(path, R"({"tab": 2})");
    EXPECT_TRUE(IOHelper::IsExist(path));
    // The temporary file has to be gone after a save, so that only the finished file remains in
    // the folder.
    EXPECT_FALSE(std::filesystem::exists(platform::AtomicFile::TemporaryPathFor(path)));
    std::string text;
    ASSERT_TRUE(IOHelper::LoadFile(path, text));
    EXPECT_EQ(text, R"({"tab": 2})");

    // Records with a JSON form go the same way; saving again replaces the file.
    const std::map<std::string, int> counts{{"a", 1}, {"b", 2}};
    IOHelper::SaveFile(folder.string(), "counts", counts);
    std::map<std::string, int> loaded;
    ASSERT_TRUE(IOHelper::LoadFile(folder.string(), "counts", loaded));
    EXPECT_EQ(loaded, counts);

    IOHelper::DeleteData(path);
    EXPECT_FALSE(IOHelper::IsExist(path));
    IOHelper::DeleteData(path);  // nothing to delete: nothing happens
}

TEST_F(IOHelperTest, AMissingFileLeavesTheOutputAndOtherContentsAreRefused) {
    std::string text = "untouched";
    EXPECT_FALSE(IOHelper::LoadFile(folder.string(), "missing", text));
    EXPECT_EQ(text, "untouched");

    // A file of another type is an invalid cast; a tampered file is a format error, not an object built from it.
    IOHelper::SaveFile(folder.string(), "number", 42);
    // The file itself is sound, but it was saved from an int, and the load does not turn 42 into a
    // text.
    EXPECT_THROW(IOHelper::LoadFile(folder.string(), "number", text), std::bad_cast);
    std::ofstream(folder / "tampered.txt") << "\x01\x02 not a record";
    EXPECT_THROW(IOHelper::LoadFile(folder.string(), "tampered", text), nlohmann::json::exception);
    // Checked after both exceptions, so neither failed load wrote to the output before giving up.
    EXPECT_EQ(text, "untouched");

    // A write that cannot happen (its folder is a file) is passed on.
    platform::LogCapture log;
    EXPECT_THROW(IOHelper::SaveFile<std::string>((folder / "tampered.txt" / "x.txt").string(), "x"),
                 std::runtime_error);
    // The failure is logged as well as thrown, so it leaves a trace even where a caller catches
    // the exception.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "cannot write"));
}
