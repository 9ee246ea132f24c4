/*
 * Checks the link between a spine row, the animation names it holds and the skeleton those names
 * must exist in. The first test puts a hand-made row through GetAnimName for each action kind. The
 * second walks the rows the build ships, fetches each skeleton through the ResourceManager and
 * looks up the animations the row names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "flow/ManifestSkeletonAsset.h"
#include "flow/ResourceManager.h"
#include "platform/engine/LogCapture.h"
#include "platform/skeleton/SkeletonData.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/TableSpineData.h"
#include "tables/generated/TableSpine.h"
#include "tables/generated/TablesSpine.h"

using Tessary::Table::TableSpine;

namespace {

class TableSpineDataTest : public testsupport::FreshEngineTest {
protected:
    testsupport::SheetTables sheets;
};

TEST_F(TableSpineDataTest, EachActionNamesItsOwnColumn) {
    // Each animation cell holds a different text, so two swapped columns cannot pass unnoticed.
    sheets.Use<TableSpine>(
        "Spine",
        "DB_FIELD_NAMES,skeletonAssetDataName,path,spineSkinNames,idle,attack,attack_critical,move,ready,action,hit\n"
        "DB_FIELD_TYPES,string,string,list_string,string,string,string,string,string,string,string\n"
        "Spine_Managers_1,Managers_1,Spine/Managers,\"default,burning\",i,a,ac,m,r,x,h\n");
    const Tessary::Table::TableSpineData* row = Tables::Spine::Get("Spine_Managers_1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetAnimName(AnimKind::idle), "i");
    EXPECT_EQ(row->GetAnimName(AnimKind::attack), "a");
    EXPECT_EQ(row->GetAnimName(AnimKind::attack_critical), "ac");
    EXPECT_EQ(row->GetAnimName(AnimKind::move), "m");
    EXPECT_EQ(row->GetAnimName(AnimKind::ready), "r");
    EXPECT_EQ(row->GetAnimName(AnimKind::action), "x");
    EXPECT_EQ(row->GetAnimName(AnimKind::hit), "h");
    // A value outside the kinds throws and does not return an empty name, because an empty name
    // already means that the row has no such animation.
    EXPECT_THROW(row->GetAnimName(static_cast<AnimKind>(7)), std::out_of_range);
    EXPECT_EQ(row->spineSkinNames(), (std::vector<std::string>{"default", "burning"}));
}

// The shipped rows all draw: each names a skeleton of the manifest that has every animation the row names.
TEST_F(TableSpineDataTest, EveryShippedRowsSkeletonIsInTheManifestWithItsAnimations) {
    // Capturing starts before the first table access, so errors logged while rows and skeletons
    // load count as well.
    platform::LogCapture log;
    int rows = 0;
    for (const auto& [key, row] : Tables::Spine::datas()) {
        ++rows;
        // The cast gives null both for no asset and for an asset of another class; the assertion
        // below stops the test before data() is reached through it.
        const auto* skeleton =
            dynamic_cast<const ManifestSkeletonAsset*>(ResourceManager::In()->GetSpineAssetWithSpineTable(row));
        ASSERT_NE(skeleton, nullptr) << key;
        // The walk relies on the kinds being numbered without gaps from 0, with hit as the last. A
        // kind added after hit would not be visited.
        for (int kind = 0; kind <= static_cast<int>(AnimKind::hit); ++kind) {
            const std::string& anim = row.GetAnimName(static_cast<AnimKind>(kind));
            if (!anim.empty()) {
                EXPECT_NE(skeleton->data().FindAnimation(anim), nullptr) << key << " " << anim;
            }
        }
    }
    // With an empty table the loop would check nothing and still pass.
    EXPECT_GT(rows, 0);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

}  // namespace
