/*
 * Checks the ready-made tweens on transforms, cameras, sprite renderers and UI rects, along with
 * the named ease curves they can use. Most tests step the engine by hand and compare the object
 * with a position worked out from start, end, duration and ease. Many keep a tween alive with
 * SetAutoKill(false), then retarget and restart it, the way a reusable animation is driven. A
 * shortcut registers the object it moves as its target, so TweenRegistry::Kill and IsTweening find
 * the tween by that pointer. The shake tests sample a whole run into a list and compare its early
 * and late parts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using platform::Ease;
using platform::LoopType;
using platform::TweenRegistry;
using platform::TweenShortcuts;
using platform::Vector3;

namespace {

// Members are initialised in the order they are declared: the engine is there before the object is
// created, and t reads go. Keep that order.
class TweenShortcutsTest : public ::testing::Test {
protected:
    platform::Engine engine;  // frames of 0.25 s below
    platform::GameObject* go = platform::GameObject::Create("Arrow");
    platform::Transform* t = go->transform();
};

// Compares each axis to within 1e-4. A failure is reported at these lines, not at the caller's.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST_F(TweenShortcutsTest, AReusableMoveMadePausedRunsFromWhereItStandsEachTimeAndOutlivesItsEnd) {
    // Without SetAutoKill(false) the tween would be gone at its end and the handle could not be
    // used again.
    auto move = TweenShortcuts::LocalMove(t, Vector3::zero(), 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    move.Pause();
    engine.StepFrames(4, 0.25);
    ExpectNear(t->localPosition(), Vector3::zero());

    t->localPosition({1, 0, 0});
    // The last argument takes the present position as the new start, here x = 1 as set by hand;
    // the -1 leaves the duration at 1 s.
    move.ChangeEndValue(Vector3(3, 0, 0), -1.0f, true);
    engine.StepFrame(0.25);  // a change rewinds but does not play
    ExpectNear(t->localPosition(), {1, 0, 0});
    move.Play();
    // Half of the 1 s from x = 1 to x = 3.
    engine.StepFrames(2, 0.25);
    ExpectNear(t->localPosition(), {2, 0, 0});
    // Three frames pass the end by a quarter second; the position stays on the end value.
    engine.StepFrames(3, 0.25);
    ExpectNear(t->localPosition(), {3, 0, 0});
    EXPECT_TRUE(move.IsComplete());
    EXPECT_TRUE(move.IsActive());  // kept for the next use

    // The next use goes on from the end of the last one, with a new duration.
    move.ChangeEndValue(Vector3(3, 2, 0), 0.5f, true).Play();
    // One frame is now half of the new 0.5 s, so y is half of 2.
    engine.StepFrame(0.25);
    ExpectNear(t->localPosition(), {3, 1, 0});
    engine.StepFrame(0.25);
    ExpectNear(t->localPosition(), {3, 2, 0});

    // A restart replays the last way from its start; a pause holds it where it is.
    move.Restart();
    // The restart goes back to the stored start {3, 0, 0}, not to where the object stands; half
    // the way from there is y = 1.
    engine.StepFrame(0.25);
    ExpectNear(t->localPosition(), {3, 1, 0});
    move.Pause();
    engine.StepFrame(0.25);
    ExpectNear(t->localPosition(), {3, 1, 0});
    // Kill by target also finds a paused tween, and ends one that is kept past its end.
    EXPECT_EQ(TweenRegistry::Kill(t), 1u);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenShortcutsTest, ChangedStartEndAndDurationRestartWithTheirDelay) {
    auto drop = TweenShortcuts::Move(t, Vector3::zero(), 1.0f).SetEase(Ease::Linear).SetAutoKill(false).SetDelay(0.25f);
    drop.Pause();
    // Sets both ends and the duration at once, so the transform's own position, still zero, no
    // longer matters.
    drop.ChangeValues(Vector3(0, 4, 0), Vector3(0, 0, 0), 0.5f);
    drop.Restart();
    // The object stood at zero until now; as the delay ends it is placed on the new start at y =
    // 4.
    engine.StepFrame(0.25);  // the delay runs out: at the start
    ExpectNear(t->position(), {0, 4, 0});
    engine.StepFrame(0.25);
    ExpectNear(t->position(), {0, 2, 0});
    drop.ChangeStartValue(Vector3(0, 8, 0));
    // Passing false leaves the delay out: the first frame is already half of the 0.5 s, from 8
    // down to 4.
    drop.Restart(false);
    engine.StepFrame(0.25);
    ExpectNear(t->position(), {0, 4, 0});

    platform::LogCapture log;
    // A value type other than the tween's own is logged and ignored, so the running tween goes on
    // to its old end in the next frame.
    drop.ChangeEndValue(1.0f);  // a float for a move: refused
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "another type"));
    engine.StepFrame(0.25);
    ExpectNear(t->position(), {0, 0, 0});
}

TEST_F(TweenShortcutsTest, ASpeedBasedMoveTakesItsDurationFromTheDistanceAtEachStart) {
    int arrived = 0;
    // With SetSpeedBased the 8 is units per second, not seconds: 4 units take 0.5 s.
    auto flight = TweenShortcuts::Move(t, {4, 0, 0}, 8.0f)
                      .SetSpeedBased()
                      .SetEase(Ease::InCirc)
                      .SetDelay(0.5f)
                      .SetAutoKill(false)
                      .OnComplete([&] { ++arrived; });
    flight.Pause();
    // Taking the start anew also gives the distance anew, from which the duration follows.
    flight.ChangeEndValue(Vector3(4, 0, 0), -1.0f, true).Restart();
    engine.StepFrames(2, 0.25);  // the wait
    ExpectNear(t->position(), Vector3::zero());
    engine.StepFrame(0.25);  // half of 4 units at 8 per second: InCirc(0.5)
    // InCirc(0.5) is 1 - sqrt(1 - 0.25), about 0.134, so x is about 0.54.
    EXPECT_NEAR(t->position().x, 4.0f * (1.0f - std::sqrt(0.75f)), 1e-4f);
    engine.StepFrame(0.25);
    ExpectNear(t->position(), {4, 0, 0});
    EXPECT_EQ(arrived, 1);

    // Twice the way next time: twice the time, the wait again first.
    t->position({-4, 0, 0});
    // From -4 to 4 is 8 units, hence 1 s: after the two frames of waiting, three frames are not
    // enough and the fourth arrives.
    flight.ChangeEndValue(Vector3(4, 0, 0), -1.0f, true).Restart();
    engine.StepFrames(2, 0.25);
    ExpectNear(t->position(), {-4, 0, 0});
    engine.StepFrames(3, 0.25);
    EXPECT_EQ(arrived, 0 + 1);
    engine.StepFrame(0.25);
    ExpectNear(t->position(), {4, 0, 0});
    EXPECT_EQ(arrived, 2);
}

TEST_F(TweenShortcutsTest, AFadeYoyosForEverUntilItsRendererKillsIt) {
    auto* renderer = go->AddComponent<platform::SpriteRenderer>();
    renderer->color({1, 0, 0, 1});
    // A loop count of -1 repeats without end, so this tween never completes by itself.
    TweenShortcuts::Fade(renderer, 0.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    engine.StepFrames(2, 0.25);
    EXPECT_FLOAT_EQ(renderer->color().a, 0.5f);
    EXPECT_FLOAT_EQ(renderer->color().r, 1.0f);  // only the alpha moves
    // 1.5 s in all: halfway through the second loop, which runs from 0 back to 1.
    engine.StepFrames(4, 0.25);                  // back up in the second loop
    EXPECT_FLOAT_EQ(renderer->color().a, 0.5f);
    engine.StepFrames(40, 0.25);
    EXPECT_TRUE(TweenRegistry::IsTweening(renderer));
    // Killed completing, it ends with the loop it is in (an odd loop, counted from 0: back at full alpha).
    engine.StepFrame(0.25);
    // At 11.75 s loop 11 is running and alpha is 0.75. An endless tween has no last value to jump
    // to, so completing uses the end of the current loop.
    EXPECT_EQ(TweenRegistry::Kill(renderer, true), 1u);
    EXPECT_FLOAT_EQ(renderer->color().a, 1.0f);
    EXPECT_FALSE(TweenRegistry::IsTweening(renderer));
}

TEST_F(TweenShortcutsTest, AJumpArcsOverTheStraightWayToALocalPoint) {
    auto* parent = platform::GameObject::Create("Holder");
    parent->transform()->position({10, 0, 0});
    // With false the child keeps its local position, zero, and not its place in the world; the
    // jump then starts at the local origin.
    t->SetParent(parent->transform(), false);
    auto jump = TweenShortcuts::LocalJump(t, {2, -1, 0}, 1.5f, 1, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    engine.StepFrames(2, 0.25);
    // The straight way is at {1, -0.5} halfway, and the full height of 1.5 is added there.
    ExpectNear(t->localPosition(), {1, -0.5f + 1.5f, 0});  // the top of the arc halfway
    engine.StepFrames(2, 0.25);
    ExpectNear(t->localPosition(), {2, -1, 0});
    ExpectNear(t->position(), {12, -1, 0});

    // From wherever it stands next time.
    t->localPosition({0, 1, 0});
    // The arc is laid over the new way: the middle between y = 1 and y = -1 is 0, plus 1.5.
    jump.ChangeEndValue(Vector3(2, -1, 0), -1.0f, true).Restart();
    engine.StepFrames(2, 0.25);
    ExpectNear(t->localPosition(), {1, 0 + 1.5f, 0});
}

// Given its height through a pointer, a kept jump reads it at every step: a new height takes effect on the next run.
TEST_F(TweenShortcutsTest, AJumpReadingItsHeightThroughAPointerTakesANewOneOnItsNextRun) {
    float height = 1.5f;
    // The tween keeps the address, so height has to stay alive as long as the tween is stepped.
    auto jump = TweenShortcuts::LocalJump(t, {2, -1, 0}, &height, 1, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    engine.StepFrames(2, 0.25);
    ExpectNear(t->localPosition(), {1, -0.5f + 1.5f, 0});
    engine.StepFrames(2, 0.25);
    height = 4.0f;
    // No duration is given, so the run still takes 1 s and two frames reach the top: -0.5 + 4 =
    // 3.5.
    jump.ChangeValues(Vector3(0, 0, 0), Vector3(2, -1, 0)).Restart();
    engine.StepFrames(2, 0.25);
    ExpectNear(t->localPosition(), {1, -0.5f + 4.0f, 0});
}

TEST_F(TweenShortcutsTest, RealTimeTweensRunWhileTheGameIsSlowedOrStopped) {
    auto* camera = go->AddComponent<platform::Camera>();
    camera->orthographicSize(10.0f);
    platform::Time::timeScale(0.2f);
    // TimeScale runs on real time without being told to; on scaled time it would slow itself down
    // and could not leave a scale of 0.
    TweenShortcuts::TimeScale(1.0f, 0.5f).SetEase(Ease::Linear);
    TweenShortcuts::OrthoSize(camera, 6.0f, 1.0f).SetEase(Ease::Linear);  // game time
    engine.StepFrame(0.25);
    // Half of the 0.5 s has passed, so the scale is 0.2 + 0.8 * 0.5 = 0.6. The camera tween still
    // got this frame at the old 0.2: 10 - 0.2 = 9.8.
    EXPECT_NEAR(platform::Time::timeScale(), 0.6f, 1e-5f);
    EXPECT_NEAR(camera->orthographicSize(), 10.0f - 4.0f * 0.25f * 0.2f, 1e-4f);
    engine.StepFrame(0.25);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);

    platform::Time::timeScale(0.0f);
    // Read back rather than worked out, so that the check below rests on the new tween alone.
    const float size = camera->orthographicSize();
    // The first size tween is not finished; left in place, it would be a second writer of the same
    // size.
    TweenRegistry::Kill(camera);
    TweenShortcuts::OrthoSize(camera, 2.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    engine.StepFrames(2, 0.25);
    EXPECT_NEAR(camera->orthographicSize(), size + (2.0f - size) * 0.5f, 1e-4f);
}

TEST_F(TweenShortcutsTest, AMoveEasedByAnAuthoredCurveAndAScaleRetargeted) {
    // The curve reaches the whole way at half time and holds there.
    TweenShortcuts::Move(t, {0, 4, 0}, 1.0f).SetEase(platform::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f));
    // At 0.25 s the curve, which climbs from 0 to 1 in half the time, is at 0.5: y = 2. At 0.75 s
    // it is past its last key and holds 1.
    engine.StepFrame(0.25);
    ExpectNear(t->position(), {0, 2, 0});
    engine.StepFrame(0.5);
    ExpectNear(t->position(), {0, 4, 0});

    auto* shadow = platform::GameObject::Create("Shadow")->transform();
    shadow->localScale({0.5f, 0.5f, 1.0f});
    auto grow = TweenShortcuts::Scale(shadow, Vector3::one(), 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    grow.Pause();
    // The end and duration change before the first run: two frames fill the new 0.5 s.
    grow.ChangeEndValue(Vector3(1.5f, 1.5f, 1.5f), 0.5f).Restart();
    engine.StepFrames(2, 0.25);
    ExpectNear(shadow->localScale(), {1.5f, 1.5f, 1.5f});
    // SetAutoKill(false) keeps a tween past its end but not past its target: the next frame drops
    // it.
    platform::Object::Destroy(shadow->gameObject());
    engine.StepFrame(0.25);
    EXPECT_FALSE(grow.IsActive());  // its target went, so did it
}

// A delayed size tween holds until its delay is over; an overshooting position tween passes its end and settles on it.
TEST_F(TweenShortcutsTest, RectSizeAndAnchoredPositionTweensWithDelayAndOvershoot) {
    platform::GameObject* box = platform::GameObject::CreateWith<platform::RectTransform>("Box");
    // transform() gives the base type; the cast confirms that CreateWith put a RectTransform in
    // its place.
    auto* rect = dynamic_cast<platform::RectTransform*>(box->transform());
    ASSERT_NE(rect, nullptr);
    rect->sizeDelta({100.0f, 100.0f});
    TweenShortcuts::SizeDelta(rect, {20.0f, 40.0f}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    engine.StepFrames(2, 0.25);
    EXPECT_NEAR(rect->sizeDelta().x, 100.0f, 1e-3f);
    // Halfway through the 0.5 s: x from 100 to 20 is at 60, y from 100 to 40 at 70.
    engine.StepFrame(0.25);
    EXPECT_NEAR(rect->sizeDelta().x, 60.0f, 1e-3f);
    EXPECT_NEAR(rect->sizeDelta().y, 70.0f, 1e-3f);
    engine.StepFrame(0.25);
    EXPECT_NEAR(rect->sizeDelta().x, 20.0f, 1e-3f);

    rect->anchoredPosition({0.0f, 0.0f});
    auto glide = TweenShortcuts::AnchorPos(rect, {0.0f, 100.0f}, 1.0f).SetEase(Ease::OutBack);
    float highest = 0.0f;
    // The overshoot shows only along the way, since the last frame lands on 100; hence the running
    // maximum.
    for (int i = 0; i < 4; ++i) {
        engine.StepFrame(0.25);
        highest = std::max(highest, rect->anchoredPosition().y);
    }
    EXPECT_GT(highest, 100.0f);
    EXPECT_NEAR(rect->anchoredPosition().y, 100.0f, 1e-3f);
    EXPECT_FALSE(glide.IsActive());
    // Killing the target's tweens completes them at their end.
    TweenShortcuts::AnchorPos(rect, {0.0f, -50.0f}, 1.0f);
    // No frame is stepped here, so the end value is written by the kill itself.
    EXPECT_EQ(TweenRegistry::Kill(rect, true), 1u);
    EXPECT_NEAR(rect->anchoredPosition().y, -50.0f, 1e-3f);
}

TEST_F(TweenShortcutsTest, AnImageTakesItsSpritesPixelSizeAndKeepsItsOwnWithoutOne) {
    platform::GameObject* icon = platform::GameObject::CreateWith<platform::RectTransform>("Icon");
    auto* rect = dynamic_cast<platform::RectTransform*>(icon->transform());
    auto* image = icon->AddComponent<platform::Image>();
    rect->sizeDelta({30.0f, 30.0f});
    // No sprite is set yet, so there is no size to take and the 30 by 30 must stay.
    image->SetNativeSize();
    EXPECT_NEAR(rect->sizeDelta().x, 30.0f, 1e-3f);
    // The size comes from the sprite's rect; the texture is null and not needed for it.
    const platform::Sprite sprite("Icon", nullptr, platform::Rect(0.0f, 0.0f, 100.0f, 60.0f));
    image->sprite(&sprite);
    image->SetNativeSize();
    EXPECT_NEAR(rect->sizeDelta().x, 100.0f, 1e-3f);
    EXPECT_NEAR(rect->sizeDelta().y, 60.0f, 1e-3f);
}

TEST(EaseTest, NamedEasesStartAtZeroEndAtOneAndBendAsNamed) {
    // Walks the enum by number, so the values up to InOutBack have to be without gaps; an ease
    // added after it is not covered until this bound moves.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBack); ++e) {
        EXPECT_NEAR(platform::EvaluateEase(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f) << e;
        EXPECT_NEAR(platform::EvaluateEase(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f) << e;
    }
    const struct {
        Ease ease;
        float at, expected;
    } cases[] = {
        {Ease::InSine, 0.5f, 1.0f - std::cos(0.25f * 3.14159265f)},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
    };
    // Fixed points tell apart curves that share both ends. For example InQuart at 0.5 is 0.5 to
    // the fourth, 0.0625, and OutQuart mirrors it as 1 - 0.0625.
    for (const auto& c : cases) EXPECT_NEAR(platform::EvaluateEase(c.ease, c.at), c.expected, 1e-5f);
}

namespace {

// The distance from the rest scale at every frame of a 0.5 s shake, stepped in frames of 0.025 s.
std::vector<float> ShakePath(platform::Engine& engine, platform::Transform* t, int seed, bool fadeOut) {
    // Seeded before the shake is made, so that two runs with one seed draw the same random
    // numbers.
    platform::Random::InitState(seed);
    t->localScale(Vector3(2.0f, 2.0f, 2.0f));
    TweenShortcuts::ShakeScale(t, 0.5f, 1.0f, 10, 90.0f, fadeOut).SetEase(Ease::Linear);
    std::vector<float> away;
    for (int i = 0; i < 20; ++i) {
        engine.StepFrame(0.025);
        // The shake moves x and y and leaves z at rest.
        EXPECT_FLOAT_EQ(t->localScale().z, 2.0f);
        away.push_back((t->localScale() - Vector3(2.0f, 2.0f, 2.0f)).magnitude());
    }
    return away;
}

}  // namespace

TEST_F(TweenShortcutsTest, AShakeSwingsAroundTheRestScaleFadesOutAndSettlesOnIt) {
    const std::vector<float> faded = ShakePath(engine, t, 7, true);
    // The first five samples, 0.025 to 0.125 s into the shake.
    const float early = *std::max_element(faded.begin(), faded.begin() + 5);
    // Samples 14 to 18, 0.375 to 0.475 s. The very last one is left out because the shake has
    // settled by then.
    const float late = *std::max_element(faded.begin() + 14, faded.end() - 1);
    EXPECT_GT(early, 0.5f);
    // The strength of 1 bounds the swing; the small margin is for rounding.
    EXPECT_LE(early, 1.0f + 1e-4f);
    EXPECT_LT(late, early * 0.5f);
    EXPECT_FLOAT_EQ(faded.back(), 0.0f);
    EXPECT_FALSE(TweenRegistry::IsTweening(t));

    // The same seed shakes the same way; without the fade the late swings stay strong.
    EXPECT_EQ(ShakePath(engine, t, 7, true), faded);
    const std::vector<float> steady = ShakePath(engine, t, 7, false);
    // The same window as for late, but without the fade it still swings by more than half the
    // strength.
    EXPECT_GT(*std::max_element(steady.begin() + 14, steady.end() - 1), 0.5f);

    // A stopped game holds the shake where it is.
    platform::Time::timeScale(0.0f);
    TweenShortcuts::ShakeScale(t, 0.5f, 1.0f, 10, 90.0f, true);
    engine.StepFrame(0.025);
    // Taken after one frame, so that whatever the shake writes on its first step is already in it.
    const Vector3 held = t->localScale();
    engine.StepFrame(0.25);
    ExpectNear(t->localScale(), held);
    platform::Time::timeScale(1.0f);
}
