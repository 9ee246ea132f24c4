/*
 * Checks how an Animation component plays clips on a small door with a lamp as its child. Play
 * starts a clip, stepping the engine moves its time on, and each step poses the objects through
 * the clip's curves and sends the events that were passed. EventRecorder receives those events
 * through the message registry, so a test can compare their order and number. The last test looks
 * at the clip's own arithmetic without an engine.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/MessageRegistry.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animation.h"
#include "platform/render/SpriteRenderer.h"

using platform::Animation;
using platform::AnimationClip;
using P = AnimationClip::Property;

namespace {

// Writes down the clip events that reach its object.
class EventRecorder : public platform::Component {
public:
    static constexpr bool COPYABLE = true;
    EventRecorder() : platform::Component(false) {}
    std::vector<std::string> heard;
};

// 1 s: the object slides 0 to 4 along x and turns 90 degrees; its child "Lamp" grows to 3 high and fades out.
std::shared_ptr<AnimationClip> SlideClip(bool loop = false) {
    auto clip = std::make_shared<AnimationClip>("Slide", loop);
    clip->SetCurve("", P::LocalPositionX, {{1.0f, 4.0f}, {0.0f, 0.0f}});  // out of order on purpose
    clip->SetCurve("", P::LocalEulerZ, {{0.0f, 0.0f}, {1.0f, 90.0f}});
    clip->SetCurve("Lamp", P::LocalScaleY, {{0.0f, 1.0f}, {1.0f, 3.0f}});
    clip->SetCurve("Lamp", P::SpriteAlpha, {{0.0f, 1.0f}, {1.0f, 0.0f}});
    // No object has this path. The tests still see the other curves applied, so a path that leads
    // nowhere must not stop the clip.
    clip->SetCurve("Missing/Child", P::LocalPositionY, {{0.0f, 5.0f}});
    // Added as middle, start, end, while the tests expect to hear them in order of time. The end
    // event has empty text and is recorded as "(none)".
    clip->AddEvent({0.5f, "Ding", "mid", true});
    clip->AddEvent({0.0f, "Ding", "start", true});
    clip->AddEvent({1.0f, "Ding", "", true});
    return clip;
}

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::MessageRegistry::Register<EventRecorder>("Ding", [](EventRecorder& r, const std::any& v) {
            // The pointer form of any_cast gives null when there is no string inside, where the
            // reference form would throw.
            const std::string* text = std::any_cast<std::string>(&v);
            r.heard.push_back(text ? *text : "(none)");
        });
        door = platform::GameObject::Create("Door");
        lamp = platform::GameObject::Create("Lamp", door->transform())->AddComponent<platform::SpriteRenderer>();
        recorder = door->AddComponent<EventRecorder>();
        animation = door->AddComponent<Animation>();
        animation->clip(SlideClip());
    }
    // The registry is shared and outlives the fixture, so the handler has to be taken out again.
    void TearDown() override { platform::MessageRegistry::Clear(); }

    float X() const { return door->transform()->localPosition().x; }
    // A quarter second is a quarter of the slide clip, so at normal speed x grows by 1 per frame.
    // The value 0.25 is exact in binary, so repeated steps add up without rounding.
    void Quarters(int n) { engine.StepFrames(n, 0.25); }

    platform::Engine engine;
    platform::GameObject* door = nullptr;
    platform::SpriteRenderer* lamp = nullptr;
    EventRecorder* recorder = nullptr;
    Animation* animation = nullptr;
};

}  // namespace

TEST_F(AnimationTest, PlaysOnGameTimeRaisingEachEventOnceInOrderAndStopsPosedAtTheEnd) {
    ASSERT_TRUE(animation->Play());
    Quarters(1);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    EXPECT_FLOAT_EQ(lamp->color().a, 0.75f);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"start"}));
    Quarters(1);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"start", "mid"}));
    EXPECT_TRUE(animation->isPlaying());
    Quarters(2);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(X(), 4.0f);
    EXPECT_NEAR(door->transform()->localEulerAngles().z, 90.0f, 1e-3);
    EXPECT_FLOAT_EQ(lamp->transform()->localScale().y, 3.0f);
    EXPECT_FLOAT_EQ(lamp->color().a, 0.0f);
    // Reaching the end resets the time but leaves the pose, so x stays at 4. The four further
    // frames prove that the clip neither restarts nor repeats its events.
    EXPECT_FLOAT_EQ(animation->currentState()->time(), 0.0f);  // the next Play starts over
    Quarters(4);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"start", "mid", "(none)"}));
    EXPECT_FLOAT_EQ(X(), 4.0f);
}

TEST_F(AnimationTest, TimeScaleAndSpeedScaleTheStepAndAHeldClipRaisesNothing) {
    platform::Time::timeScale(0.0f);
    ASSERT_TRUE(animation->Play());
    Quarters(3);
    EXPECT_TRUE(recorder->heard.empty());
    EXPECT_FLOAT_EQ(animation->currentState()->time(), 0.0f);

    platform::Time::timeScale(1.0f);
    // One frame now covers 0.25 x 2 = 0.5 s, which gives x = 2 and reaches "mid" exactly at its
    // time.
    animation->currentState()->speed(2.0f);
    Quarters(1);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"start", "mid"}));  // the start's event waited
}

TEST_F(AnimationTest, ALoopingClipWrapsRoundAndRaisesItsEventsEveryLap) {
    auto clip = std::make_shared<AnimationClip>("Spin", true);
    clip->SetCurve("", P::LocalPositionX, {{0.0f, 0.0f}, {1.0f, 4.0f}});
    clip->AddEvent({0.5f, "Ding", "lap", true});
    animation->clip(clip);
    ASSERT_TRUE(animation->Play());
    // Nine quarters are 2.25 s, or two laps and a quarter, so x is 1. The event was passed at 0.5
    // and 1.5; its third turn at 2.5 is still ahead.
    Quarters(9);
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_FLOAT_EQ(animation->currentState()->time(), 2.25f);  // the time keeps growing; the pose wraps
    EXPECT_FLOAT_EQ(X(), 1.0f);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"lap", "lap"}));
}

TEST_F(AnimationTest, APositionMovedBetweenStepsLosesNoEventAndRaisesNoneTwice) {
    ASSERT_TRUE(animation->Play());
    // The step goes on from 0.3 to 0.55, so x is 4 x 0.55 = 2.2. The start event is still raised
    // although its time was jumped over.
    animation->currentState()->time(0.3f);  // forwards, past nothing yet raised
    Quarters(1);
    EXPECT_FLOAT_EQ(X(), 4.0f * 0.55f);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"start", "mid"}));
    // The step runs from 0.45 to 0.7 and crosses 0.5 a second time, yet "mid" was already raised
    // in this play and stays silent.
    animation->currentState()->time(0.45f);  // back a little, before "mid"
    Quarters(1);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"start", "mid"}));
    animation->Stop();  // a new play raises them all again
    ASSERT_TRUE(animation->Play());
    Quarters(4);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"start", "mid", "start", "mid", "(none)"}));
}

TEST_F(AnimationTest, StopSampleAndChoosingClips) {
    ASSERT_TRUE(animation->Play());
    Quarters(1);
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(X(), 1.0f);  // the pose stays
    EXPECT_FLOAT_EQ(animation->currentState()->time(), 0.0f);
    Quarters(2);
    EXPECT_FLOAT_EQ(X(), 1.0f);

    // Setting the time moves nothing until sampled, and sampling advances nothing.
    animation->currentState()->time(0.5f);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    animation->Sample();
    EXPECT_FLOAT_EQ(X(), 2.0f);
    EXPECT_FLOAT_EQ(animation->currentState()->time(), 0.5f);

    auto other = std::make_shared<AnimationClip>("Other");
    other->SetCurve("", P::LocalPositionX, {{0.0f, -1.0f}, {2.0f, -1.0f}});
    // Adding a clip does not change the default one: Play without a name still starts "Slide".
    animation->AddClip(other);
    EXPECT_EQ(animation->GetClipCount(), 2u);
    EXPECT_EQ(animation->GetClip("Other"), other);
    EXPECT_EQ(animation->GetClip("Nope"), nullptr);
    EXPECT_EQ(animation->clip()->name(), "Slide");
    ASSERT_TRUE(animation->Play());
    ASSERT_TRUE(animation->Play("Other"));  // one clip plays at a time
    EXPECT_FALSE(animation->IsPlaying("Slide"));
    EXPECT_TRUE(animation->IsPlaying("Other"));
    EXPECT_FLOAT_EQ(animation->state("Other")->length(), 2.0f);

    platform::LogCapture log;
    // An unknown name is refused with a warning and leaves the playing clip alone.
    EXPECT_FALSE(animation->Play("Nope"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Nope"));
    EXPECT_TRUE(animation->IsPlaying("Other"));
    animation->clip(nullptr);
    EXPECT_FALSE(animation->Play());
    EXPECT_EQ(animation->currentState(), nullptr);
}

TEST_F(AnimationTest, OnlyAnEnabledAnimationOnAnActiveObjectSteps) {
    ASSERT_TRUE(animation->Play());
    animation->enabled(false);
    Quarters(2);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    animation->enabled(true);
    door->SetActive(false);
    Quarters(2);
    door->SetActive(true);
    Quarters(1);
    // Four frames passed while the animation was disabled or its object inactive, and none is made
    // up for later. The play itself survives both, so the single frame after them brings x to 1.
    EXPECT_FLOAT_EQ(X(), 1.0f);
}

TEST_F(AnimationTest, EventsWithoutAReceiverAreLoggedOnlyWhenTheyRequireOne) {
    auto clip = std::make_shared<AnimationClip>("Quiet");
    // The clip has no curves, so its length comes from its last event, 0.2 s. One frame of 0.25 s
    // passes both events and the end.
    clip->AddEvent({0.1f, "Unheard", "", false});
    clip->AddEvent({0.2f, "Needed", "", true});
    animation->clip(clip);
    ASSERT_TRUE(animation->Play());
    platform::LogCapture log;
    Quarters(1);
    EXPECT_FALSE(log.Contains("Unheard"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "SendMessage Needed has no receiver!"));
    EXPECT_FALSE(animation->isPlaying());  // ended at its last event
}

TEST_F(AnimationTest, ACopyHasTheClipsButPlaysOnItsOwn) {
    ASSERT_TRUE(animation->Play());
    Quarters(1);
    // Copied in mid-play at 0.25 s. The copy is not playing and starts from zero by its own Play,
    // so one frame later it is at x = 1 while the door has reached 2.
    Animation* copy = platform::Object::Instantiate<Animation>(*door);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->clip()->name(), "Slide");
    EXPECT_FALSE(copy->isPlaying());
    ASSERT_TRUE(copy->Play());
    Quarters(1);
    EXPECT_FLOAT_EQ(copy->transform()->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(X(), 2.0f);
}

TEST(AnimationClipTest, CurvesInterpolateLinearlyAndHoldOutsideTheirKeys) {
    const std::vector<AnimationClip::Key> keys = {{0.0f, 0.0f}, {1.0f, 10.0f}, {3.0f, 0.0f}};
    struct Case {
        float time;
        float value;
    };
    // Between keys the value follows a straight line: 2.5 lies three quarters of the way from 1 to
    // 3, so 10 falls to 2.5. Before the first key and after the last one the nearest key's value
    // holds.
    for (const Case& c : {Case{-1.0f, 0.0f}, Case{0.5f, 5.0f}, Case{1.0f, 10.0f}, Case{2.5f, 2.5f}, Case{9.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(AnimationClip::Evaluate(keys, c.time), c.value) << "at " << c.time;
    }
    EXPECT_FLOAT_EQ(AnimationClip::Evaluate({{2.0f, 7.0f}}, 0.0f), 7.0f);

    AnimationClip clip("Length");
    EXPECT_FLOAT_EQ(clip.length(), 0.0f);
    clip.SetCurve("", P::LocalPositionX, keys);
    clip.AddEvent({4.0f, "Late", "", false});
    // The length is the later of the last key, at 3, and the last event, at 4.
    EXPECT_FLOAT_EQ(clip.length(), 4.0f);
    clip.SetCurve("", P::LocalPositionX, {{0.0f, 1.0f}});  // replaces the curve of that property
    EXPECT_EQ(clip.curves().size(), 1u);
}
