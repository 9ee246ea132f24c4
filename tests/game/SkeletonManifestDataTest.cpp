/*
 * Walks the spine table and loads the skeleton of each row; a skeleton that fails to load ends the
 * test, while a missing skin or animation is reported and the walk goes on.
 */
#include <gtest/gtest.h>

#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonManifest.h"
#include "support/FreshEngineTest.h"
#include "tables/TableSpineData.h"
#include "tables/generated/TablesSpine.h"

// Every skeleton row names a manifest skeleton with its skins and every animation it names.
namespace {
class SkeletonManifestDataTest : public testsupport::FreshEngineTest {};
}  // namespace

TEST_F(SkeletonManifestDataTest, EverySkeletonRowHasItsEntry) {
    size_t rows = 0;
    for (const auto& [key, row] : Tables::Spine::datas()) {
        ++rows;
        std::string path = row.path();
        // The asset name is appended directly, so "a/b" becomes "a/b/" first; an empty path stays
        // empty.
        if (!path.empty() && path.back() != '/') path.push_back('/');
        const platform::SkeletonData* data = platform::SkeletonManifest::LoadSkeleton(path + row.skeletonAssetDataName());
        ASSERT_NE(data, nullptr) << key;
        for (const std::string& skin : row.spineSkinNames()) {
            EXPECT_NE(data->FindSkin(skin), nullptr) << key << " " << skin;
        }
        // A kind numbered after hit would not be checked.
        for (int kind = 0; kind <= static_cast<int>(AnimKind::hit); ++kind) {
            const std::string& name = row.GetAnimName(static_cast<AnimKind>(kind));
            if (!name.empty()) {
                EXPECT_NE(data->FindAnimation(name), nullptr) << key << " " << name;
            }
        }
    }
    // An empty table would otherwise pass unnoticed.
    EXPECT_GT(rows, 0u);
}
