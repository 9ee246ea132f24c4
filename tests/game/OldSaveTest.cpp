#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Tessary/Config/GameConfig.h"
#include "platform/storage/SaveFile.h"
#include "support/FilledPlayer.h"
#include "support/FreshEngineTest.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

// A save file and a whole-state JSON written by an earlier build from a player whose every record member holds a
// value no new player has (tests/support/FilledPlayer.h). They must keep loading, and writing them again must give
// the very same bytes: the stored names, their order and their forms are the players' files.
namespace {

const std::filesystem::path FIXTURES = SCRAPLINE_SAVE_FIXTURES;
constexpr const char* SAVE_FIXTURE = "filled-player.save";
constexpr const char* JSON_FIXTURE = "filled-player.json";

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class OldSaveTest : public testsupport::FreshEngineTest {
protected:
    static const std::string& FileName() { return GameConfig::Instance()->UserDataFileName; }
    static std::filesystem::path SavePath() { return *platform::SaveFile::PathFor(FileName()); }
};

}  // namespace

TEST_F(OldSaveTest, AnOldSaveLoadsWholeAndSavesAgainToTheSameBytes) {
    const std::string oldSave = ReadAll(FIXTURES / SAVE_FIXTURE);
    const std::string oldJson = ReadAll(FIXTURES / JSON_FIXTURE);
    ASSERT_FALSE(oldSave.empty());
    ASSERT_FALSE(oldJson.empty());
    WriteAll(SavePath(), oldSave);

    User::Init();
    ASSERT_TRUE(User::Open());
    EXPECT_EQ(User::ToJson(), oldJson);
    // Every member came back: the loaded player is the filled player.
    UserData::UserDataCore filled;
    EXPECT_FALSE(filled.Open("another-player"));
    filled.DBConnect(UserData::DBType::Local);
    testsupport::FillEveryRecord(filled);
    EXPECT_EQ(filled.ToJson(), User::ToJson());

    ASSERT_TRUE(User::Save());
    EXPECT_EQ(ReadAll(SavePath()), oldSave);
}

TEST_F(OldSaveTest, AnOldWholeStateImportsWhole) {
    const std::string oldJson = ReadAll(FIXTURES / JSON_FIXTURE);
    const auto detached = UserData::UserDataCore::FromJsonToCore(oldJson);
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(detached->ToJson(), oldJson);
}

// Writes the fixtures anew; run by hand only when the file format changes on purpose:
//   game_tests --gtest_also_run_disabled_tests --gtest_filter=OldSaveTest.DISABLED_WriteFixtures
TEST_F(OldSaveTest, DISABLED_WriteFixtures) {
    User::Init();
    User::Open();
    testsupport::FillEveryRecord(*User::data());
    ASSERT_TRUE(User::Save());
    WriteAll(FIXTURES / SAVE_FIXTURE, ReadAll(SavePath()));
    WriteAll(FIXTURES / JSON_FIXTURE, User::ToJson());
}
