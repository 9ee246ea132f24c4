/*
 * Checks save files from the byte frame up to the files on disk. The frame tests encode entries
 * and decode them again, whole or damaged. The file tests commit through a writer and read back
 * through a reader, inside a folder made first in each test, where "game" is the save, "game.bak"
 * the commit before it and "game.tmp" the temporary file. Many of them save twice, because a
 * backup appears only with the second commit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/LogCapture.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/SaveFileFrame.h"
#include "platform/storage/SaveFileReader.h"
#include "platform/storage/SaveFileWriter.h"
#include "support/SaveFolder.h"

using platform::SaveFile;
using platform::SaveFileEntry;
using platform::SaveFileFrame;
using platform::SaveFileReader;
using platform::SaveFileWriter;

namespace {

// Binary mode and the raw stream iterator keep each byte as it is on disk, so the result can be
// compared with an encoded frame. A file that can't be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary that closes at the end of the statement, so the bytes are handed to
// the file before the caller goes on.
void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// One call is one commit of untagged entries. Two calls in a row therefore leave the first one's
// texts in the backup.
bool Save(const std::string& name, std::initializer_list<std::string> texts) {
    SaveFileWriter writer(name);
    for (const auto& t : texts) writer.Write(t);
    return writer.Commit();
}

// Takes entries until Next gives nullopt; an empty text is still a value and doesn't end the loop.
// The result doesn't tell whether the save or its backup was read, so a test that cares asks
// source().
std::vector<std::string> Load(const std::string& name) {
    SaveFileReader reader(name);
    std::vector<std::string> out;
    while (auto s = reader.Next()) out.push_back(*s);
    return out;
}

}  // namespace

TEST(SaveFileFrameTest, RoundTripsEntriesWithTagsEmptyStringsAndBinary) {
    // The explicit length 4 keeps the zero byte and what follows it; a plain literal would end
    // after "a".
    const std::vector<SaveFileEntry> entries = {{"", "\"v1\""}, {"tag", ""}, {"", std::string("a\0b\xff", 4)}};
    EXPECT_EQ(SaveFileFrame::Decode(SaveFileFrame::Encode(entries)), entries);
    // No entries must decode to an empty list, which differs from the nullopt of a refused frame.
    EXPECT_EQ(SaveFileFrame::Decode(SaveFileFrame::Encode({})), std::vector<SaveFileEntry>{});
}

TEST(SaveFileFrameTest, TheChecksumIsTheStandardCrc32) {
    EXPECT_EQ(SaveFileFrame::Checksum("123456789"), 0xCBF43926u);
    EXPECT_EQ(SaveFileFrame::Checksum(""), 0u);
    const std::string longer(1000, 'x');
    // The second argument carries on from an earlier checksum, so two halves of 500 bytes give the
    // same value as all 1000 at once.
    EXPECT_EQ(SaveFileFrame::Checksum(longer.substr(500), SaveFileFrame::Checksum(longer.substr(0, 500))),
              SaveFileFrame::Checksum(longer));
}

TEST(SaveFileFrameTest, EveryDamageIsDetected) {
    const auto good = SaveFileFrame::Encode({{"", "first"}, {"", "second string"}});
    std::vector<std::string> damaged = {
        "", good.substr(0, 5), good.substr(0, good.size() - 1), good + "x", "XX" + good.substr(2),
    };
    // One flipped bit anywhere, and every cut short of the whole.
    for (size_t i = 0; i < good.size(); ++i) {
        auto flipped = good;
        flipped[i] = static_cast<char>(flipped[i] ^ 0x10);
        damaged.push_back(flipped);
        damaged.push_back(good.substr(0, i));
    }
    for (const auto& bytes : damaged) EXPECT_FALSE(SaveFileFrame::Decode(bytes).has_value());
}

TEST(SaveFileFrameTest, AHugeCountOrLengthIsRefusedWithoutAllocating) {
    std::string bytes(SaveFileFrame::MAGIC);
    // The count claims over two billion entries in either byte order, yet only four more bytes
    // come before the checksum.
    bytes += std::string("\xff\xff\xff\x7f", 4);  // count
    bytes += std::string(4, '\0');
    // Closing checksum right, so only the count can refuse it.
    const auto sum = SaveFileFrame::Checksum(bytes);
    // Appends the checksum lowest byte first: 0x11223344 would go in as 44 33 22 11.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((sum >> (8 * i)) & 0xFF));
    EXPECT_FALSE(SaveFileFrame::Decode(bytes).has_value());
}

TEST(SaveFileTest, WritesReadsInOrderAndByTag) {
    testsupport::SaveFolder folder;
    EXPECT_FALSE(SaveFile::Exists("game"));
    SaveFileWriter writer("game");
    writer.Write("one");
    writer.Write("named", "two");
    ASSERT_TRUE(writer.Commit());
    EXPECT_TRUE(SaveFile::Exists("game"));

    SaveFileReader reader("game");
    EXPECT_EQ(reader.source(), SaveFileReader::Source::File);
    // Reading by tag doesn't move the position of Next, which still starts at "one" and hands out
    // "two" again.
    EXPECT_EQ(reader.Read("named"), "two");
    EXPECT_EQ(reader.Next(), "one");
    EXPECT_EQ(reader.Next(), "two");
    EXPECT_EQ(reader.Next(), std::nullopt);
}

TEST(SaveFileTest, ACommitReplacesTheWholeContentAndKeepsThePreviousAsBackup) {
    testsupport::SaveFolder folder;
    ASSERT_TRUE(Save("game", {"a", "b", "c"}));
    ASSERT_TRUE(Save("game", {"d"}));
    EXPECT_EQ(Load("game"), std::vector<std::string>{"d"});
    EXPECT_EQ(ReadAll(folder / "game.bak"), SaveFileFrame::Encode({{"", "a"}, {"", "b"}, {"", "c"}}));
    EXPECT_FALSE(std::filesystem::exists(folder / "game.tmp"));
}

TEST(SaveFileTest, ADamagedFileLoadsTheBackupAndNeverReplacesIt) {
    testsupport::SaveFolder folder;
    ASSERT_TRUE(Save("game", {"old"}));
    ASSERT_TRUE(Save("game", {"new"}));
    auto bytes = ReadAll(folder / "game");
    // Changes one bit in the middle and leaves the length alone, so the size can't give the damage
    // away.
    bytes[bytes.size() / 2] ^= 1;
    WriteAll(folder / "game", bytes);

    platform::LogCapture log;
    SaveFileReader reader("game");
    EXPECT_EQ(reader.source(), SaveFileReader::Source::Backup);
    EXPECT_EQ(reader.Next(), "old");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "damaged"));

    // The damaged file must not push out the good backup.
    ASSERT_TRUE(Save("game", {"newer"}));
    EXPECT_EQ(Load("game"), std::vector<std::string>{"newer"});
    // With the save gone the reader has only the backup left; "old" shows that the last commit
    // replaced the damaged file without backing it up.
    std::filesystem::remove(folder / "game");
    EXPECT_EQ(Load("game"), std::vector<std::string>{"old"});
}

TEST(SaveFileTest, NothingReadableLeavesTheReaderEmptyAndDamaged) {
    testsupport::SaveFolder folder;
    WriteAll(folder / "game", "garbage");
    WriteAll(folder / "game.bak", "more garbage");
    SaveFileReader reader("game");
    EXPECT_TRUE(reader.damaged());
    EXPECT_EQ(reader.count(), 0u);
    EXPECT_FALSE(SaveFileReader("missing").damaged());
}

TEST(SaveFileTest, AFailedCommitLeavesTheLastFileAndTheNextCommitWorks) {
    testsupport::SaveFolder folder;
    ASSERT_TRUE(Save("game", {"kept"}));
    // A folder where the temporary file must go makes the write fail, as a full or broken disk would.
    std::filesystem::create_directory(platform::AtomicFile::TemporaryPathFor(folder / "game"));
    platform::LogCapture log;
    EXPECT_FALSE(Save("game", {"lost"}));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    EXPECT_EQ(Load("game"), std::vector<std::string>{"kept"});

    std::filesystem::remove(platform::AtomicFile::TemporaryPathFor(folder / "game"));
    EXPECT_TRUE(Save("game", {"next"}));
    EXPECT_EQ(Load("game"), std::vector<std::string>{"next"});
}

TEST(SaveFileTest, DeleteAndMoveAsideTakeTheBackupAlong) {
    testsupport::SaveFolder folder;
    ASSERT_TRUE(Save("game", {"1"}));
    ASSERT_TRUE(Save("game", {"2"}));
    EXPECT_EQ(SaveFile::MoveAside("game", "game.old"), "game.old");
    EXPECT_FALSE(SaveFile::Exists("game"));
    EXPECT_EQ(Load("game.old"), std::vector<std::string>{"2"});
    EXPECT_TRUE(std::filesystem::exists(folder / "game.old.bak"));

    ASSERT_TRUE(Save("game", {"3"}));
    EXPECT_EQ(SaveFile::MoveAside("game", "game.old"), "game.old-2");  // the first is never overwritten
    // The backup left with the first move and "3" with the second, so nothing remains under this
    // name.
    EXPECT_EQ(SaveFile::MoveAside("game", "game.old"), std::nullopt);

    SaveFile::Delete("game.old");
    EXPECT_FALSE(SaveFile::Exists("game.old"));
}

TEST(SaveFileTest, AnEntryThatIsNoFileAtTheSavePathGoesAsideAloneAndTheNextCommitLands) {
    testsupport::SaveFolder folder;
    ASSERT_TRUE(Save("game", {"1"}));
    ASSERT_TRUE(Save("game", {"2"}));  // "1" is the backup now
    std::filesystem::remove(folder / "game");
    // The inner folder makes the blocker non-empty and later shows that it was moved with its
    // content.
    std::filesystem::create_directories(folder / "game" / "inside");
    std::filesystem::create_directory(folder / "game.aside");  // a name in use, though not by a file
    EXPECT_TRUE(SaveFile::IsBlocked("game"));
    EXPECT_FALSE(Save("game", {"lost"}));

    EXPECT_EQ(SaveFile::MoveBlockerAside("game", "game.aside"), "game.aside-2");
    EXPECT_FALSE(SaveFile::IsBlocked("game"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "game.aside-2" / "inside"));
    EXPECT_EQ(Load("game"), std::vector<std::string>{"1"});  // the backup stayed and still loads
    EXPECT_TRUE(Save("game", {"3"}));
    EXPECT_EQ(Load("game"), std::vector<std::string>{"3"});

    // A plain file, or nothing at all, blocks nothing and is left where it is.
    EXPECT_EQ(SaveFile::MoveBlockerAside("game", "game.aside"), std::nullopt);
    EXPECT_FALSE(SaveFile::IsBlocked("nothing"));
    EXPECT_EQ(SaveFile::MoveBlockerAside("nothing", "nothing.aside"), std::nullopt);
}

TEST(SaveFileTest, NamesThatLeaveTheFolderAreRefused) {
    testsupport::SaveFolder folder;
    platform::LogCapture log;
    for (const char* name : {"", ".", "..", "../escape", "a/b", "a\\b"}) {
        EXPECT_FALSE(SaveFile::PathFor(name).has_value()) << name;
        // A refused name doesn't stop the writer from being built; the failure comes out at
        // Commit.
        EXPECT_FALSE(SaveFileWriter(name).Commit()) << name;
        // The quotes are part of the match, so the message logged for ".." can't pass for the one
        // about ".".
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "save file name refused: \"" + std::string(name) + "\""))
            << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "escape"));
}
