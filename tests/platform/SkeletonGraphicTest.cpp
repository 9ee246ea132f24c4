/*
 * Loads skeletons by name from a JSON manifest and runs a graphic component through being empty,
 * given data, initialised, played and cleared. Manifest places the JSON in the resource registry,
 * where LoadSkeleton finds it, so it has to run before the first load. The registry is reset
 * before and after each test so that one manifest does not reach the next.
 */
#include "platform/skeleton/SkeletonGraphic.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonManifest.h"

using platform::Resources;
using platform::SkeletonData;
using platform::SkeletonGraphic;
using platform::SkeletonManifest;

namespace {

class SkeletonGraphicTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::ResetAll(); }
    void TearDown() override { Resources::ResetAll(); }
    static void Manifest(const char* json) {
        Resources::Add<platform::TextAsset>(SkeletonManifest::ASSET,
                                            std::make_unique<platform::TextAsset>("SkeletonManifest", json));
    }
    platform::Engine engine;
};

}  // namespace

TEST_F(SkeletonGraphicTest, SkeletonsAreNamedEntriesOfTheManifestAndBrokenOnesAreLogged) {
    Manifest(R"({"skeletons": {"Spine/Boss": {"animations": {"idle": 1.5, "talk": 0.8}},
                               "Spine/Broken": {"animations": {"idle": "long"}}}})");
    const SkeletonData* boss = SkeletonManifest::LoadSkeleton("Spine/Boss");
    ASSERT_NE(boss, nullptr);
    // The name is the last part of the path: Spine/Boss becomes Boss.
    EXPECT_EQ(boss->name(), "Boss");
    ASSERT_EQ(boss->animations().size(), 2u);
    EXPECT_EQ(boss->animations()[0].name, "idle");  // in the authored order
    EXPECT_FLOAT_EQ(boss->FindAnimation("talk")->duration, 0.8f);
    EXPECT_EQ(boss->FindAnimation("run"), nullptr);
    // Both ways of loading give the same object, so pointers to it can be compared.
    EXPECT_EQ(Resources::Load<SkeletonData>("Spine/Boss"), boss);
    EXPECT_EQ(SkeletonManifest::LoadSkeleton("Spine/Missing"), nullptr);

    platform::LogCapture log;
    // A duration that is not a number makes the entry unusable: the answer is null and the error
    // names the entry.
    EXPECT_EQ(SkeletonManifest::LoadSkeleton("Spine/Broken"), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Spine/Broken"));
}

TEST_F(SkeletonGraphicTest, TheAuthoredManifestLoads) {
    // No manifest is registered here, so the entry comes from the one among the program's own
    // resources.
    const SkeletonData* data = SkeletonManifest::LoadSkeleton("Spine/Story/Char_Boss");
    ASSERT_NE(data, nullptr);
    EXPECT_NE(data->FindAnimation("idle"), nullptr);
}

TEST_F(SkeletonGraphicTest, ClearedGivenDataAndInitialisedItLoopsANamedAnimation) {
    const SkeletonData first("First", {{"idle", 1.0f}, {"walk", 0.5f}});
    const SkeletonData second("Second", {{"wave", 2.0f}});
    // A new component has no data and is not valid until it is given some and initialised.
    auto* graphic = platform::GameObject::Create("Character")->AddComponent<SkeletonGraphic>();
    EXPECT_FALSE(graphic->IsValid());

    graphic->skeletonDataAsset(&first);
    graphic->Initialize(false);
    ASSERT_TRUE(graphic->IsValid());
    const platform::TrackEntry* entry = graphic->AnimationState()->SetAnimation(0, "walk", true);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(graphic->AnimationState()->GetCurrent(0)->animation->name, "walk");
    EXPECT_TRUE(entry->loop);
    // Tracks are separate: playing on track 0 leaves track 1 empty.
    EXPECT_EQ(graphic->AnimationState()->GetCurrent(1), nullptr);

    // Clearing forgets the data and what played; the next data starts from nothing.
    graphic->Clear();
    EXPECT_FALSE(graphic->IsValid());
    EXPECT_EQ(graphic->skeletonDataAsset(), nullptr);
    graphic->skeletonDataAsset(&second);
    graphic->Initialize(true);
    EXPECT_EQ(graphic->AnimationState()->GetCurrent(0), nullptr);
    // Comparing addresses shows that the state refers to the given data itself, not to a copy.
    EXPECT_EQ(&graphic->AnimationState()->data(), &second);

    // An animation the skeleton lacks is logged and changes nothing.
    platform::LogCapture log;
    graphic->AnimationState()->SetAnimation(0, "wave", true);
    // Walk belongs to the first skeleton, and the state now knows the second alone, so wave keeps
    // playing.
    EXPECT_EQ(graphic->AnimationState()->SetAnimation(0, "walk", true), nullptr);
    EXPECT_EQ(graphic->AnimationState()->GetCurrent(0)->animation->name, "wave");
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);

    // Initialising without data logs and leaves the graphic cleared.
    graphic->Clear();
    graphic->Initialize(true);
    EXPECT_FALSE(graphic->IsValid());
    // The same capture is still counting: one error from walk, one from initialising without data.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u);
}
