/*
 * Steps an Animator frame by frame through an Engine and checks which state it is in, how far that
 * state has played and what it reports. The door fixture uses states without clips and collects
 * state ends through a listener; the bubble fixture attaches clips and collects the events they
 * send to a component on the same object. Time moves on only when a test steps a frame, so tests
 * first set a trigger, bool, speed or state and then step. Step lengths such as 0.25 and 0.125 are
 * exact in floating point, so their sums land right on clip ends.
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
#include "platform/engine/Transform.h"
#include "platform/render/AnimationClip.h"
#include "platform/engine/Time.h"
#include "platform/render/Animator.h"

using platform::Animator;
using platform::AnimatorController;

namespace {

// The initialisers are positional. A state gives its name, length in seconds, whether it loops and
// its speed. A transition gives source, target, trigger, whether it waits for an exit time, that
// time as a fraction of the state, and its own duration in seconds. Close is 1 s long but runs at
// speed 2, so it ends after 0.5 s.
std::shared_ptr<const AnimatorController> DoorController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Door";
    c->states = {{"Idle", 1.0f, true, 1.0f}, {"Open", 0.5f, false, 1.0f}, {"Close", 1.0f, false, 2.0f}};
    // An empty source name matches any state. No transition leads out of Close, so once played it
    // stays current and runs on past its end.
    c->transitions = {{"Idle", "Open", "open", false, 1.0f, 0.25f},
                      {"Open", "Idle", "", true, 1.0f, 0.0f},
                      {"", "Close", "close", false, 1.0f, 0.0f}};
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        animator = platform::GameObject::Create("Door")->AddComponent<Animator>();
        animator->runtimeAnimatorController(DoorController());
        // Matching the info against the known names turns it back into readable text, so `ends`
        // lists the finished states in order, repeats included.
        animator->AddClipEndListener([this](Animator&, const platform::AnimatorStateInfo& info) {
            for (const char* name : {"Idle", "Open", "Close"}) {
                if (info.IsName(name)) ends.push_back(name);
            }
        });
    }
    // A fraction of the current state's length on layer 0, so 0.25 is a quarter of the way
    // through. It goes above 1 when a state that does not loop stays current after its end.
    float Normalized() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }

    // Constructed with the fixture, so it already exists when SetUp creates the first object.
    platform::Engine engine;
    Animator* animator = nullptr;
    std::vector<std::string> ends;
};

}  // namespace

TEST_F(AnimatorTest, StatesAnswerByNameAndShortNameHash) {
    const auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_NE(Animator::StringToHash("Idle"), Animator::StringToHash("Open"));
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Close")));
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Missing")));
    // With no transition running there is no next state, and its hash reads 0.
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).shortNameHash, 0);

    // The capture has to exist before Play, which warns about an unknown state by name and leaves
    // the current one in place.
    platform::LogCapture log;
    animator->Play("Missing");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Missing"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, PlaysAtANormalisedTimeWithItsSpeed) {
    animator->Play("Close", 0, 0.25f);
    EXPECT_FLOAT_EQ(Normalized(), 0.25f);
    animator->speed(0.5f);
    engine.StepFrame(0.25);  // 0.25 s x 0.5 x the state's 2 = 0.25 s of a 1 s clip
    EXPECT_FLOAT_EQ(Normalized(), 0.5f);
    // Playing the same state with the default time keeps its place; another state starts from 0.
    animator->Play("Close");
    EXPECT_FLOAT_EQ(Normalized(), 0.5f);
    animator->Play("Idle");
    EXPECT_FLOAT_EQ(Normalized(), 0.0f);
}

TEST_F(AnimatorTest, ClipEndsFireAfterTheAuthoredLength) {
    // Three steps make 0.75 s of Idle's 1 s loop, just short of its end; the fourth reaches 1.0.
    engine.StepFrames(3, 0.25);
    EXPECT_TRUE(ends.empty());
    engine.StepFrame(0.25);  // one whole loop of Idle
    EXPECT_EQ(ends, std::vector<std::string>{"Idle"});
    engine.StepFrames(4, 0.25);
    EXPECT_EQ(ends, (std::vector<std::string>{"Idle", "Idle"}));

    // A clip that does not loop ends once.
    ends.clear();
    animator->Play("Close", 0, 0.0f);
    // Six steps are 1.5 s, and at Close's speed of 2 that is three clip lengths. A loop would have
    // ended three times here; this state reports one end while its time keeps growing.
    engine.StepFrames(6, 0.25);
    EXPECT_EQ(ends, std::vector<std::string>{"Close"});
    EXPECT_GT(Normalized(), 1.0f);
}

TEST_F(AnimatorTest, TriggersStartTransitionsAndExitTimesEndThem) {
    animator->SetTrigger("open");
    // Half of the 0.25 s transition has passed. Until it is over the source state stays current
    // and the target is only the next state.
    engine.StepFrame(0.125);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_FALSE(animator->IsTriggerSet("open"));  // used up
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Open"));
    engine.StepFrame(0.125);  // the transition's 0.25 s are over
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));

    // Open goes back to Idle at its end, with no trigger.
    engine.StepFrames(2, 0.25);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // A trigger with no transition from here waits; "any state" transitions fire from everywhere else.
    animator->SetTrigger("close");
    engine.StepFrame(0.25);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Close"));
}

TEST_F(AnimatorTest, HeldByTimeScaleZeroAndByBeingOff) {
    // Eight steps would be two full loops of Idle, but at scale 0 they add no scaled time.
    platform::Time::timeScale(0.0f);
    engine.StepFrames(8, 0.25);
    EXPECT_FLOAT_EQ(Normalized(), 0.0f);
    animator->updateMode(Animator::UpdateMode::UnscaledTime);
    engine.StepFrame(0.25);
    EXPECT_FLOAT_EQ(Normalized(), 0.25f);
    // The scale is set through a static function and not on this fixture's objects, so the test
    // puts it back itself.
    platform::Time::timeScale(1.0f);

    // Two ways of being off are tried in turn: a disabled component on an active object, then an
    // enabled component on an inactive one. The update mode is still unscaled, so the time scale
    // cannot be what holds the clip at 0.25.
    animator->enabled(false);
    engine.StepFrame(0.25);
    animator->gameObject()->SetActive(false);
    animator->enabled(true);
    engine.StepFrame(0.25);
    EXPECT_FLOAT_EQ(Normalized(), 0.25f);
}

TEST_F(AnimatorTest, AListenerThatDestroysItsAnimatorStopsNothingElse) {
    auto* other = platform::GameObject::Create("Other")->AddComponent<Animator>();
    other->runtimeAnimatorController(DoorController());
    int otherEnds = 0;
    other->AddClipEndListener([&](Animator&, const platform::AnimatorStateInfo&) { ++otherEnds; });
    // Added after the listener from SetUp, and it destroys the object whose clip end is being
    // reported. From then on the test reads only `ends` and `otherEnds`, not `animator`.
    animator->AddClipEndListener(
        [](Animator& a, const platform::AnimatorStateInfo&) { platform::Object::Destroy(a.gameObject()); });
    engine.StepFrames(4, 0.25);
    EXPECT_EQ(ends, std::vector<std::string>{"Idle"});
    EXPECT_EQ(otherEnds, 1);
    // The second animator completes another 1 s loop, which shows that the destruction during the
    // first round did not drop it from later frames.
    engine.StepFrames(4, 0.25);
    EXPECT_EQ(otherEnds, 2);
}

namespace {

// Writes down the clip events that reach its object.
class ClipEventRecorder : public platform::Component {
public:
    static constexpr bool COPYABLE = true;
    ClipEventRecorder() : platform::Component(false) {}
    std::vector<std::string> heard;
};

// A speech bubble: closed, then opening (0.5 s, "Opened" at its end) while "OnBubble" is true, open, and closing
// (0.25 s, "Closed") when it turns false. "Blink" loops at 1 s with an event at 0 and one at 0.5.
std::shared_ptr<const AnimatorController> BubbleController() {
    auto opening = std::make_shared<platform::AnimationClip>("Opening");
    // The keys are time and value pairs: x scale goes from 0 at 0 s to 1 at 0.5 s, so halfway it
    // is 0.5. The empty path addresses the animated object itself.
    opening->SetCurve("", platform::AnimationClip::Property::LocalScaleX, {{0.0f, 0.0f}, {0.5f, 1.0f}});
    // Placed exactly at the state's length, so it must be raised in the same step that reaches the
    // end and leaves the state.
    opening->AddEvent({0.5f, "Heard", "Opened", true});
    auto closing = std::make_shared<platform::AnimationClip>("Closing");
    closing->AddEvent({0.25f, "Heard", "Closed", true});
    auto blink = std::make_shared<platform::AnimationClip>("Blink", true);
    blink->AddEvent({0.0f, "Heard", "BlinkStart", true});
    blink->AddEvent({0.5f, "Heard", "BlinkMid", true});
    auto c = std::make_shared<AnimatorController>();
    // The fifth value is the clip. Closed and Open have none, yet they still have a length and
    // loop.
    c->states = {{"Closed", 1.0f, true, 1.0f, nullptr},
                 {"Opening", 0.5f, false, 1.0f, opening},
                 {"Open", 1.0f, true, 1.0f, nullptr},
                 {"Closing", 0.25f, false, 1.0f, closing},
                 {"Blink", 1.0f, true, 1.0f, blink}};
    // The last two values name a bool parameter and the value it must have. Opening and Closing
    // are left by exit time instead, so each plays to its end even if the bool changes meanwhile.
    c->transitions = {{"Closed", "Opening", "", false, 1.0f, 0.0f, "OnBubble", true},
                      {"Opening", "Open", "", true, 1.0f, 0.0f},
                      {"Open", "Closing", "", false, 1.0f, 0.0f, "OnBubble", false},
                      {"Closing", "Closed", "", true, 1.0f, 0.0f}};
    return c;
}

class AnimatorClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Ties the message name used by the clip events to a handler for this component type. The
        // pointer form of any_cast gives null for another type instead of throwing, so an
        // unexpected payload is recorded as "(none)".
        platform::MessageRegistry::Register<ClipEventRecorder>("Heard", [](ClipEventRecorder& r, const std::any& v) {
            const std::string* text = std::any_cast<std::string>(&v);
            r.heard.push_back(text ? *text : "(none)");
        });
        bubble = platform::GameObject::Create("Bubble");
        recorder = bubble->AddComponent<ClipEventRecorder>();
        animator = bubble->AddComponent<Animator>();
        animator->runtimeAnimatorController(BubbleController());
    }
    // The registry is reached through static calls, so the handler is removed here rather than
    // left for the next test.
    void TearDown() override { platform::MessageRegistry::Clear(); }
    bool In(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }

    platform::Engine engine;
    platform::GameObject* bubble = nullptr;
    ClipEventRecorder* recorder = nullptr;
    Animator* animator = nullptr;
};

}  // namespace

TEST_F(AnimatorClipTest, ABoolParameterDrivesTransitionsBothWaysAndClipEventsArriveByNameOnce) {
    EXPECT_FALSE(animator->GetBool("OnBubble"));
    engine.StepFrames(3, 0.25);
    EXPECT_TRUE(In("Closed"));

    animator->SetBool("OnBubble", true);
    EXPECT_TRUE(animator->GetBool("OnBubble"));
    // The step that takes the transition also plays the new state: 0.25 s into Opening gives the
    // scale of 0.5 checked below.
    engine.StepFrame(0.25);
    EXPECT_TRUE(In("Opening"));
    EXPECT_FLOAT_EQ(bubble->transform()->localScale().x, 0.5f);  // the clip poses the object
    EXPECT_TRUE(recorder->heard.empty());
    engine.StepFrame(0.25);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Opened"}));
    engine.StepFrames(4, 0.25);
    EXPECT_TRUE(In("Open"));  // the bool holds: no second opening
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Opened"}));

    animator->SetBool("OnBubble", false);
    // Closing needs only 0.25 s, so its end event has arrived within these two steps. The third
    // step is there for the return to Closed.
    engine.StepFrames(2, 0.25);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Opened", "Closed"}));
    engine.StepFrame(0.25);
    EXPECT_TRUE(In("Closed"));
}

TEST_F(AnimatorClipTest, AStateJustPlayedRaisesItsStartEventAndALoopRaisesEveryLap) {
    animator->Play("Blink");
    // The start event comes at 0, the middle one at 0.5 s and the start again at 1.0 s. The next
    // middle would be at 1.5 s, beyond the 1.25 s played.
    engine.StepFrames(5, 0.25);  // 1.25 s: start, mid, start again
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"BlinkStart", "BlinkMid", "BlinkStart"}));

    recorder->heard.clear();
    animator->Play("Blink");  // already playing: it keeps its time and raises nothing again
    // A frame of zero length lets the animator update without moving time, so an event raised by
    // the second Play would show up here.
    engine.StepFrame(0.0);
    EXPECT_TRUE(recorder->heard.empty());

    animator->speed(0.0f);  // held: nothing is crossed
    // At normal speed these 2 s would run from 1.25 to 3.25 and cross four events.
    engine.StepFrames(8, 0.25);
    EXPECT_TRUE(recorder->heard.empty());
}

TEST_F(AnimatorTest, ResetTriggerCancelsATransitionNotYetTaken) {
    animator->SetTrigger("open");
    // No frame is stepped between the two calls, so no transition has had the chance to use the
    // trigger.
    animator->ResetTrigger("open");
    engine.StepFrames(2, 0.25);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}
