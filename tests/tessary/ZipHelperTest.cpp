#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <zip.h>

#include "Tessary/Util/ZipHelper.h"

namespace fs = std::filesystem;
using Tessary::ZipHelper;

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

class ZipHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("scrapline-zip-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // A hand-made archive holding one entry of the given name.
    fs::path ArchiveWithEntry(const std::string& entryName) {
        const fs::path zipPath = root / "made.zip";
        int code = 0;
        zip_t* archive = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        static const char kText[] = "payload";
        zip_source_t* source = zip_source_buffer(archive, kText, sizeof kText - 1, 0);
        zip_file_add(archive, entryName.c_str(), source, 0);
        zip_close(archive);
        return zipPath;
    }

    fs::path root;
};

}  // namespace

TEST_F(ZipHelperTest, RoundTripOfAFolderTakesItsFilesOnly) {
    Write(root / "src" / "save.json", R"({"a":1})");
    Write(root / "src" / "blob.bin", std::string("\0\x01\xff", 3));
    Write(root / "src" / "sub" / "skipped.txt", "not taken");

    ZipHelper::Zip((root / "out.zip").string(), (root / "src").string());
    ZipHelper::UnZip((root / "out.zip").string(), (root / "dst").string());

    EXPECT_EQ(Read(root / "dst" / "save.json"), R"({"a":1})");
    EXPECT_EQ(Read(root / "dst" / "blob.bin"), std::string("\0\x01\xff", 3));
    EXPECT_FALSE(fs::exists(root / "dst" / "sub"));
    EXPECT_EQ(&ZipHelper::FastZip(), &ZipHelper::FastZip());

    // A second zip replaces the archive rather than adding to it.
    fs::remove(root / "src" / "blob.bin");
    ZipHelper::Zip((root / "out.zip").string(), (root / "src").string());
    ZipHelper::UnZip((root / "out.zip").string(), (root / "dst2").string());
    EXPECT_FALSE(fs::exists(root / "dst2" / "blob.bin"));
}

TEST_F(ZipHelperTest, ErrorsReachTheCaller) {
    EXPECT_THROW(ZipHelper::Zip((root / "x.zip").string(), (root / "missing").string()), Tessary::ZipError);
    EXPECT_THROW(ZipHelper::UnZip((root / "missing.zip").string(), (root / "dst").string()), Tessary::ZipError);
    Write(root / "broken.zip", "not an archive");
    EXPECT_THROW(ZipHelper::UnZip((root / "broken.zip").string(), (root / "dst").string()), Tessary::ZipError);
}

TEST_F(ZipHelperTest, EntriesThatLeaveTheTargetAreRefused) {
    for (const std::string name : {"../escape.txt", "a/../../escape.txt", "/tmp/escape.txt"}) {
        const auto zipPath = ArchiveWithEntry(name);
        EXPECT_THROW(ZipHelper::UnZip(zipPath.string(), (root / "dst").string()), Tessary::ZipError) << name;
        EXPECT_FALSE(fs::exists(root / "escape.txt")) << name;
    }
    const auto nested = ArchiveWithEntry("inner/ok.txt");
    ZipHelper::UnZip(nested.string(), (root / "dst").string());
    EXPECT_EQ(Read(root / "dst" / "inner" / "ok.txt"), "payload");
}
