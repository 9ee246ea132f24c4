/*
 * Plays animations on a small hand-made skeleton and checks when events and completions are heard,
 * what becomes of listeners changed meanwhile, and how slots, bones and manifest entries are read.
 * Make attaches the data, initialises the component and adds two listeners that write each notice
 * with its frame number into the shared notes. Tests then set an animation, step the engine by a
 * fixed time and compare the notes. The resource registry is reset around each test, because the
 * manifest test adds an asset to it.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonManifest.h"

using platform::SkeletonAnimation;
using platform::SkeletonData;

namespace {

class SkeletonAnimationTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Resources::ResetAll(); }
    void TearDown() override { platform::Resources::ResetAll(); }

    // A skeleton with a one-second attack striking at 0.4 s and a half-second looping idle.
    SkeletonAnimation* Make() {
        auto* skeleton = platform::GameObject::Create("Worker")->AddComponent<SkeletonAnimation>();
        skeleton->skeletonDataAsset(&data);
        // The data must be set before this call, and the listeners go on the animation state after
        // it.
        skeleton->Initialize(true);
        skeleton->AnimationState()->AddComplete([this](const platform::TrackEntry& e) {
            notes.push_back("complete " + e.animation->name + " @" + std::to_string(platform::Time::frameCount()));
        });
        skeleton->AnimationState()->AddEvent([this](const platform::TrackEntry&, const SkeletonData::Event& e) {
            notes.push_back(e.name + " @" + std::to_string(platform::Time::frameCount()));
        });
        return skeleton;
    }

    platform::Engine engine;
    // The strike at 0.4 s is listed before the swing at 0 s, yet the notes show the swing first:
    // events are heard by time, not by authored order.
    const SkeletonData data{"Worker",
                            {{"attack", 1.0f, {{"action_attack_01", 0.4f}, {"sf_swing", 0.0f}}}, {"idle", 0.5f}},
                            {{"default"}, {"burning"}},
                            {{"Box_01", ""}, {"hand", "hammer"}},
                            {{"fire", {1.0f, 2.0f}}}};
    std::vector<std::string> notes;
};

}  // namespace

TEST_F(SkeletonAnimationTest, EventsAndCompletionFireOnceAtTheirTimesOnGameTime) {
    SkeletonAnimation* skeleton = Make();
    ASSERT_NE(skeleton->AnimationState()->SetAnimation(0, "attack", false), nullptr);
    engine.StepFrames(12, 0.1);  // frames 1..12 cover 1.2 s
    // An event on a frame boundary falls to the frame that starts there: 0.4 s is heard in frame
    // 5, which covers 0.4 to 0.5 s. Completion falls to the frame whose end reaches the duration,
    // here frame 10.
    EXPECT_EQ(notes, (std::vector<std::string>{"sf_swing @1", "action_attack_01 @5", "complete attack @10"}));

    notes.clear();
    skeleton->AnimationState()->SetAnimation(0, "idle", true);
    // Frames go on being counted while time stands still: 13 to 22 pass silently, and the loop
    // then runs from frame 23, completing after five frames at 27 and again at 32.
    platform::Time::timeScale(0.0f);
    engine.StepFrames(10, 0.1);
    EXPECT_TRUE(notes.empty());  // a time scale of 0 holds it
    platform::Time::timeScale(1.0f);
    engine.StepFrames(10, 0.1);  // 1 s of a 0.5 s loop
    EXPECT_EQ(notes, (std::vector<std::string>{"complete idle @27", "complete idle @32"}));
}

// A listener may remove itself (its callable must outlive the call) or a later one (which then hears nothing more);
// one added during a dispatch hears the next notices only. Frame after frame, as the kept lists are reused.
TEST_F(SkeletonAnimationTest, ListenersChangedDuringADispatchTakeEffectAtOnceOrFromTheNextNotice) {
    SkeletonAnimation* skeleton = Make();
    platform::SkeletonAnimationState* state = skeleton->AnimationState();
    std::vector<std::string> heard;
    // Both ids are captured by reference, because they are assigned after the callback that uses
    // them has been built.
    int later = 0;
    int self = 0;
    // Forty characters exceed the usual small-string buffer, so the text lives on the heap and a
    // callable destroyed too early would be caught reading freed memory.
    self = state->AddEvent([&, tag = std::string(40, 's')](const platform::TrackEntry&, const SkeletonData::Event& e) {
        state->RemoveListener(self);
        state->RemoveListener(later);
        heard.push_back(tag.substr(0, 1) + " " + e.name);  // reads its own capture after removing itself
        state->AddEvent(
            [&](const platform::TrackEntry&, const SkeletonData::Event& ev) { heard.push_back("n " + ev.name); });
    });
    later = state->AddEvent(
        [&](const platform::TrackEntry&, const SkeletonData::Event& e) { heard.push_back("l " + e.name); });
    ASSERT_NE(state->SetAnimation(0, "attack", true), nullptr);
    engine.StepFrames(10, 0.25);  // 2.5 s of a looping one-second attack
    // The first listener hears one event and removes the later one before its turn, so no "l"
    // entry appears. The one it adds misses that swing and starts with the strike in frame 2.
    EXPECT_EQ(heard, (std::vector<std::string>{"s sf_swing", "n action_attack_01", "n sf_swing", "n action_attack_01",
                                               "n sf_swing", "n action_attack_01"}));
    // The listeners from Make are untouched by the removals. In 2.5 s the attack completes twice,
    // at frames 4 and 8, and is halfway through its third run.
    EXPECT_EQ(notes, (std::vector<std::string>{"sf_swing @1", "action_attack_01 @2", "complete attack @4",
                                               "sf_swing @5", "action_attack_01 @6", "complete attack @8",
                                               "sf_swing @9", "action_attack_01 @10"}));
}

TEST_F(SkeletonAnimationTest, AQueuedAnimationFollowsTheCompletionAndTheStateTimeScaleSpeedsItUp) {
    SkeletonAnimation* skeleton = Make();
    skeleton->AnimationState()->SetAnimation(0, "attack", false);
    ASSERT_TRUE(skeleton->AnimationState()->AddAnimation(0, "idle", true, 0.0f));
    skeleton->AnimationState()->timeScale(2.0f);
    // Five frames of 0.1 s at a state time scale of 2 make 1 s, so the attack completes in frame
    // 5, and the queued idle is already current after that same frame.
    engine.StepFrames(5, 0.1);  // 1 s of animation time
    EXPECT_EQ(notes.back(), "complete attack @5");
    EXPECT_EQ(skeleton->AnimationState()->GetCurrent(0)->animation->name, "idle");

    platform::LogCapture log;
    EXPECT_FALSE(skeleton->AnimationState()->AddAnimation(0, "fly", false, 0.0f));
    EXPECT_EQ(skeleton->AnimationState()->SetAnimation(0, "fly", false), nullptr);
    // One error for each refused call; queueing reports it with false, setting with a null entry.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u);
}

TEST_F(SkeletonAnimationTest, SkinsSlotsBonesAndClearingOnDisable) {
    SkeletonAnimation* skeleton = Make();
    // No skin was chosen, so the first one in the data applies.
    EXPECT_EQ(skeleton->skin()->name, "default");
    EXPECT_EQ(skeleton->GetAttachment("hand"), "hammer");
    EXPECT_TRUE(skeleton->SetAttachment("Box_01", "Box_01"));
    EXPECT_EQ(skeleton->GetAttachment("Box_01"), "Box_01");
    // Puts back the attachments the data was authored with, which for Box_01 is the empty one.
    skeleton->SetSlotsToSetupPose();
    EXPECT_EQ(skeleton->GetAttachment("Box_01"), "");
    {
        platform::LogCapture log;
        EXPECT_FALSE(skeleton->SetAttachment("tail", "x"));
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "tail"));
    }

    skeleton->transform()->position(platform::Vector3(10, 0, 0));
    skeleton->scaleX(-1.0f);
    // The bone's offset is (1, 2). Mirroring turns x into -1, and adding the position 10 gives 9;
    // y stays 2.
    const platform::Vector3 fire = skeleton->GetBoneWorldPosition(*skeleton->FindBone("fire"));
    EXPECT_FLOAT_EQ(fire.x, 9.0f);
    EXPECT_FLOAT_EQ(fire.y, 2.0f);
    EXPECT_EQ(skeleton->FindBone("root"), nullptr);

    skeleton->AnimationState()->SetAnimation(0, "idle", true);
    // Has to be set before the object is deactivated, since that is the moment the track is
    // cleared.
    skeleton->clearStateOnDisable = true;
    skeleton->gameObject()->SetActive(false);
    EXPECT_EQ(skeleton->AnimationState()->GetCurrent(0), nullptr);
}

TEST_F(SkeletonAnimationTest, TheManifestGivesEventsSkinsSlotsAndBones) {
    // An animation is either a bare number, its duration, or an object with a duration and events
    // by name.
    platform::Resources::Add<platform::TextAsset>(
        platform::SkeletonManifest::ASSET,
        std::make_unique<platform::TextAsset>("SkeletonManifest", R"({"skeletons": {
            "Spine/Man": {"animations": {"idle": 1, "attack": {"duration": 0.8, "events": {"hit": 0.5, "fx_a": 0.1}}},
                          "skins": ["default", "burning"], "slots": {"Money_01": ""}, "bones": {"fire": [0.5, 1]},
                          "width": 80, "height": 130, "shape": "circle", "color": "#FF000080", "label": "Boss"},
            "Spine/Plain": {"animations": {"idle": 1}, "shape": "star"},
            "Spine/Late": {"animations": {"attack": {"duration": 0.8, "events": {"hit": 0.9}}}}}})"));
    const SkeletonData* man = platform::SkeletonManifest::LoadSkeleton("Spine/Man");
    ASSERT_NE(man, nullptr);
    const auto& events = man->FindAnimation("attack")->events;
    ASSERT_EQ(events.size(), 2u);
    // The file names hit at 0.5 before fx_a at 0.1; loading sorts them.
    EXPECT_EQ(events[0].name, "fx_a");  // in time order
    EXPECT_NE(man->FindSkin("burning"), nullptr);
    EXPECT_NE(man->FindSlot("Money_01"), nullptr);
    EXPECT_FLOAT_EQ(man->FindBone("fire")->offset.x, 0.5f);
    // Its placeholder look; without one, a white box of 100 pixels standing on its origin (a bad shape is logged).
    EXPECT_EQ(man->size(), platform::Vector2(80.0f, 130.0f));
    EXPECT_EQ(man->look().shape, platform::SpriteLook::Shape::Circle);
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_EQ(man->look().color, platform::Color(1.0f, 0.0f, 0.0f, 128 / 255.0f));
    EXPECT_EQ(man->look().label, "Boss");

    platform::LogCapture log;
    const SkeletonData* plain = platform::SkeletonManifest::LoadSkeleton("Spine/Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->size(), platform::Vector2(100.0f, 100.0f));
    EXPECT_EQ(plain->pivot(), platform::Vector2(0.5f, 0.0f));
    EXPECT_EQ(plain->look().shape, platform::SpriteLook::Shape::Box);
    EXPECT_EQ(plain->look().color, platform::Color::white());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "star"));
    // The event at 0.9 s lies beyond the 0.8 s duration, and that rejects the whole skeleton,
    // whereas the unknown shape above merely fell back to a box.
    EXPECT_EQ(platform::SkeletonManifest::LoadSkeleton("Spine/Late"), nullptr);  // an event past the end
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Spine/Late"));
}
