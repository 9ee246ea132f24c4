/*
 * Checks that the two folder settings are read from a JSON asset in the data folder, and that they
 * are empty while the asset is absent. The fixture gives each test its own temporary data folder
 * and resets loaded resources and singletons around it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Tessary/Editor/TessaryAdminSetting.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Resources.h"

using Tessary::TessaryAdminSetting;

namespace {

class TessaryAdminSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Resources::ResetAll();
        Tessary::SingletonRegistry::ResetAll();
        // The test name in the path keeps tests of this fixture out of each other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("scrapline-admin-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left, since a leftover asset would break the
        // check for empty paths.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        platform::DataFolder::SetRoot(folder);
    }
    void TearDown() override {
        platform::Resources::ResetAll();
        Tessary::SingletonRegistry::ResetAll();
        platform::DataFolder::SetRoot({});
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
};

TEST_F(TessaryAdminSettingTest, FoldersReadEmptyWithoutTheAssetAndItsPathsOnceItIsThere) {
    EXPECT_EQ(TessaryAdminSetting::PrefabTemplateFolder().path, "");
    EXPECT_EQ(TessaryAdminSetting::PrefabInteractionFolder().path, "");

    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next read. No reset follows: the earlier miss must not be remembered, or the paths below
    // would stay empty.
    std::ofstream(folder / "TessaryAdminSetting.json")
        << R"({"prefabTemplateFolder": "Assets/Templates", "prefabInteractionFolder": "Assets/Interactions"})";
    EXPECT_EQ(TessaryAdminSetting::PrefabTemplateFolder().path, "Assets/Templates");
    EXPECT_EQ(TessaryAdminSetting::PrefabInteractionFolder().path, "Assets/Interactions");
}

}  // namespace
