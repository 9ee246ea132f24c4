/*
 * Round-trips one small file through ZipHelper in a temp folder, then checks the shared FastZip
 * object and the error for a missing archive.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Tessary/Util/ZipHelper.h"

namespace fs = std::filesystem;
using Tessary::ZipHelper;

TEST(ZipHelperTest, ZipsAndUnzipsThroughTheOneTool) {
    const fs::path root = fs::temp_directory_path() / "scrapline-ziphelper";
    fs::remove_all(root);
    fs::create_directories(root / "src");
    // The unnamed stream closes at the end of this statement, so the content is on disk before Zip
    // reads the folder.
    std::ofstream(root / "src" / "save.json") << "{}";

    ZipHelper::Zip((root / "out.zip").string(), (root / "src").string());
    ZipHelper::UnZip((root / "out.zip").string(), (root / "dst").string());
    EXPECT_TRUE(fs::exists(root / "dst" / "save.json"));
    EXPECT_EQ(&ZipHelper::FastZip(), &ZipHelper::FastZip());
    EXPECT_THROW(ZipHelper::UnZip((root / "missing.zip").string(), (root / "dst").string()), Tessary::ZipError);
    fs::remove_all(root);
}
