#include <algorithm>
#include <filesystem>
#include <list>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include "platform/storage/ZipArchive.h"

namespace fs = std::filesystem;
using platform::ZipArchive;
using platform::ZipError;

namespace {

void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ZipArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        root =
            fs::temp_directory_path() / ("scrapline-zip-" + std::to_string(::getpid()) + "-" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // A hand-made archive holding the given entries (name, contents) in order.
    fs::path ArchiveWith(const std::vector<std::pair<std::string, std::string>>& entries) {
        const fs::path zipPath = root / "made.zip";
        int code = 0;
        zip_t* archive = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        for (const auto& [name, text] : entries) {
            kept.push_back(text);
            zip_source_t* source = zip_source_buffer(archive, kept.back().data(), kept.back().size(), 0);
            zip_file_add(archive, name.c_str(), source, 0);
        }
        zip_close(archive);
        return zipPath;
    }
    fs::path ArchiveWithEntry(const std::string& entryName) { return ArchiveWith({{entryName, "payload"}}); }

    // Every path under the test folder, for checking that a failure left nothing behind.
    std::vector<fs::path> Listing() {
        std::vector<fs::path> paths;
        for (const auto& entry : fs::recursive_directory_iterator(root)) paths.push_back(entry.path());
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    fs::path root;
    std::list<std::string> kept;  // the entries' bytes, alive until the archive is closed
};

}  // namespace

TEST_F(ZipArchiveTest, RoundTripOfAFolderTakesItsFilesOnly) {
    Write(root / "src" / "save.json", R"({"a":1})");
    Write(root / "src" / "blob.bin", std::string("\0\x01\xff", 3));
    Write(root / "src" / "sub" / "skipped.txt", "not taken");

    ZipArchive::Create(root / "out.zip", root / "src");
    ZipArchive::Extract(root / "out.zip", root / "dst");

    EXPECT_EQ(Read(root / "dst" / "save.json"), R"({"a":1})");
    EXPECT_EQ(Read(root / "dst" / "blob.bin"), std::string("\0\x01\xff", 3));
    EXPECT_FALSE(fs::exists(root / "dst" / "sub"));

    // A second archive replaces the first rather than adding to it.
    fs::remove(root / "src" / "blob.bin");
    ZipArchive::Create(root / "out.zip", root / "src");
    ZipArchive::Extract(root / "out.zip", root / "dst2");
    EXPECT_FALSE(fs::exists(root / "dst2" / "blob.bin"));

    // Extracting into a folder that exists replaces files of the same name and keeps the others.
    Write(root / "dst" / "save.json", "old");
    Write(root / "dst" / "other.txt", "mine");
    ZipArchive::Extract(root / "out.zip", root / "dst");
    EXPECT_EQ(Read(root / "dst" / "save.json"), R"({"a":1})");
    EXPECT_EQ(Read(root / "dst" / "other.txt"), "mine");
}

TEST_F(ZipArchiveTest, ErrorsReachTheCaller) {
    EXPECT_THROW(ZipArchive::Create(root / "x.zip", root / "missing"), ZipError);
    EXPECT_THROW(ZipArchive::Extract(root / "missing.zip", root / "dst"), ZipError);
    Write(root / "broken.zip", "not an archive");
    EXPECT_THROW(ZipArchive::Extract(root / "broken.zip", root / "dst"), ZipError);
}

TEST_F(ZipArchiveTest, EntriesThatLeaveTheTargetAreRefused) {
    for (const std::string name : {"../escape.txt", "a/../../escape.txt", "/tmp/escape.txt"}) {
        const auto zipPath = ArchiveWithEntry(name);
        EXPECT_THROW(ZipArchive::Extract(zipPath, root / "dst"), ZipError) << name;
        EXPECT_FALSE(fs::exists(root / "escape.txt")) << name;
    }
    const auto nested = ArchiveWithEntry("inner/ok.txt");
    ZipArchive::Extract(nested, root / "dst");
    EXPECT_EQ(Read(root / "dst" / "inner" / "ok.txt"), "payload");
}

// Archives the file system cannot lay out fail as ZipError, and leave neither the target nor anything else behind.
TEST_F(ZipArchiveTest, ArchivesThatCannotBeLaidOutFailWholeAndLeaveNothing) {
    const std::string longPart(300, 'x');
    const std::vector<std::vector<std::pair<std::string, std::string>>> cases = {
        {{"first.txt", "1"}, {"link", "target"}, {"link/under.txt", "2"}},  // a file, then an entry under it
        {{"first.txt", "1"}, {"same/", ""}, {"same", "file"}},              // a folder and a file of one name
        {{"first.txt", "1"}, {longPart + "/file.txt", "3"}},                // a folder name too long
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto zipPath = ArchiveWith(cases[i]);
        const auto before = Listing();
        EXPECT_THROW(ZipArchive::Extract(zipPath, root / "dst"), ZipError) << i;
        EXPECT_EQ(Listing(), before) << i;
    }

    // A file where the target folder should be.
    Write(root / "taken", "a file");
    EXPECT_THROW(ZipArchive::Extract(ArchiveWithEntry("a.txt"), root / "taken"), ZipError);
    EXPECT_EQ(Read(root / "taken"), "a file");
}

TEST_F(ZipArchiveTest, ExtractedSizeIsCapped) {
    const std::string block(1000, 'z');
    const auto zipPath = ArchiveWith({{"a.bin", block}, {"b.bin", block}});
    const auto before = Listing();
    EXPECT_THROW(ZipArchive::Extract(zipPath, root / "dst", 1999), ZipError);
    EXPECT_EQ(Listing(), before);
    ZipArchive::Extract(zipPath, root / "dst", 2000);
    EXPECT_EQ(Read(root / "dst" / "b.bin"), block);
    EXPECT_EQ(ZipArchive::DEFAULT_MAX_EXTRACTED_BYTES, 64ull * 1024 * 1024);
}
