/*
 * Checks when an AnimationPlayer starts, advances, ends and calls back while it drives the
 * Animation component on the same object. The fixture builds a popup with a one-second clip whose
 * x position shows the clip's time, and a recorder that keeps the clip's events in order. Tests
 * step the engine in quarter-second frames and count callbacks in one shared counter. Two time
 * scales are in play: the game's, set to zero for a pause, and the player's own.
 */
#include "world/AnimationPlayer.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/LogCapture.h"
#include "platform/engine/MessageRegistry.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animation.h"
#include "support/FreshEngineTest.h"

using platform::AnimationClip;

namespace {

class EventRecorder : public platform::Component {
public:
    EventRecorder() : platform::Component(false) {}
    std::vector<std::string> heard;
};

// 1 s: x runs 0 to 4; "Ding" events at 0.05, 0.1 and 0.15 s, close enough that one frame crosses them all.
std::shared_ptr<AnimationClip> OpenClip(const std::string& name = "Open", bool loop = false) {
    auto clip = std::make_shared<AnimationClip>(name, loop);
    // x is four times the clip's time, so a position tells the time: 0.25 s gives 1 and 0.5 s
    // gives 2.
    clip->SetCurve("", AnimationClip::Property::LocalPositionX, {{0.0f, 0.0f}, {1.0f, 4.0f}});
    clip->AddEvent({0.05f, "Ding", "a", true});
    clip->AddEvent({0.1f, "Ding", "b", true});
    clip->AddEvent({0.15f, "Ding", "c", true});
    return clip;
}

class AnimationPlayerTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        // The base class goes first, since the objects below are created in the engine it
        // prepares.
        FreshEngineTest::SetUp();
        platform::MessageRegistry::Register<EventRecorder>("Ding", [](EventRecorder& r, const std::any& v) {
            // The cast throws unless the event's value is held as exactly a std::string.
            r.heard.push_back(std::any_cast<std::string>(v));
        });
        popup = platform::GameObject::Create("Popup");
        recorder = popup->AddComponent<EventRecorder>();
        animation = popup->AddComponent<platform::Animation>();
        animation->clip(OpenClip());
        player = popup->AddComponent<AnimationPlayer>();
    }

    float X() const { return popup->transform()->localPosition().x; }
    void Quarter() { engine->StepFrame(0.25); }
    // Steps quarter-second frames until the callbacks reach `calls` (at most `limit` frames); answers the frames.
    int FramesUntil(const int& count, int calls, int limit = 40) {
        int frames = 0;
        // The count is a running total, not the calls since the start: once it has reached the
        // target, no frame is stepped. An answer equal to the limit usually means that the
        // callback did not come.
        while (count < calls && frames < limit) {
            Quarter();
            ++frames;
        }
        return frames;
    }

    platform::GameObject* popup = nullptr;
    EventRecorder* recorder = nullptr;
    platform::Animation* animation = nullptr;
    AnimationPlayer* player = nullptr;
    int ended = 0;
    AnimationPlayer::Callback Count() {
        return [this] { ++ended; };
    }
};

}  // namespace

TEST_F(AnimationPlayerTest, AGameTimePlayRunsTheClipToItsEndAndCallsBackOnce) {
    // Set only to show that OnPlay puts the player's own scale back to 1.
    player->timeScale(3.0f);
    float xAtEnd = -1.0f;
    player->OnPlay([&] {
        ++ended;
        xAtEnd = X();
    });
    EXPECT_FLOAT_EQ(player->timeScale(), 1.0f);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(player->IsPlaying("Open"));
    EXPECT_LT(FramesUntil(ended, 1), 40);
    // The position was read inside the callback, so the last pose is already applied when the
    // callback runs.
    EXPECT_FLOAT_EQ(xAtEnd, 4.0f);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"a", "b", "c"}));  // raised by the clip itself
    EXPECT_FALSE(player->IsPlaying());
    // Eight frames are 2 s, twice the clip's length, which is time enough for a second callback to
    // show.
    for (int i = 0; i < 8; ++i) Quarter();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(recorder->heard.size(), 3u);
}

TEST_F(AnimationPlayerTest, AGameTimePlayHoldsWhileTheGameIsPaused) {
    platform::Time::timeScale(0.0f);
    player->OnPlay(Count());
    // Ten frames are 2.5 s of real time, well past the clip's end if the pause did not hold it.
    for (int i = 0; i < 10; ++i) Quarter();
    EXPECT_EQ(ended, 0);
    EXPECT_FLOAT_EQ(player->time(), 0.0f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_TRUE(recorder->heard.empty());
    platform::Time::timeScale(1.0f);
    // There is no new OnPlay here: the play that was held runs on by itself.
    FramesUntil(ended, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(AnimationPlayerTest, UnscaledWhilePausedTheClipAdvancesAndItsEventsFireOnePerFrameInOrder) {
    platform::Time::timeScale(0.0f);
    player->isUnscaledTimeMode(true);
    player->OnPlay(Count());
    std::vector<size_t> heardPerFrame;
    std::vector<float> xPerFrame;
    for (int i = 0; i < 3; ++i) {
        Quarter();
        heardPerFrame.push_back(recorder->heard.size());
        xPerFrame.push_back(X());
    }
    EXPECT_EQ(heardPerFrame, (std::vector<size_t>{1, 2, 3}));  // all three were crossed in the first frame
    // Exact comparison works here because quarters and their multiples have exact float values.
    EXPECT_EQ(xPerFrame, (std::vector<float>{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"a", "b", "c"}));
    FramesUntil(ended, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(X(), 4.0f);
    EXPECT_EQ(recorder->heard.size(), 3u);
    // The player moves the clip without touching the game's own scale, so the game is still
    // paused.
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
}

TEST_F(AnimationPlayerTest, UnscaledWhileTheGameRunsTheClipRaisesItsEventsOnce) {
    player->isUnscaledTimeMode(true);
    player->OnPlay(Count());
    FramesUntil(ended, 1);
    EXPECT_EQ(ended, 1);
    // Both clocks run here, so an event raised by the clip and again by the player would show up
    // as a repeated letter.
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(AnimationPlayerTest, ANewPlayAStopOrADisableEndsThePlayWithoutItsCallback) {
    player->OnPlay(Count());
    Quarter();
    player->OnPlay(nullptr);
    // With no callback the counter stays at 0, so all 12 frames (3 s) are stepped. That is enough
    // for the second play to finish and for the first play's callback to show if it were still
    // waiting.
    FramesUntil(ended, 1, 12);
    EXPECT_EQ(ended, 0);
    EXPECT_FLOAT_EQ(X(), 4.0f);  // the second play ran to its end

    player->OnPlay(Count());
    Quarter();
    player->OnStop();
    EXPECT_FALSE(player->IsPlaying());
    for (int i = 0; i < 8; ++i) Quarter();
    EXPECT_EQ(ended, 0);

    player->OnPlay(Count());
    Quarter();
    player->enabled(false);  // StopAutomatically
    for (int i = 0; i < 8; ++i) Quarter();
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationPlayerTest, ALoopingPlayerCallsBackAtTheEndOfTheFirstPlayOnly) {
    player->isLoop(true);
    player->OnPlay(Count());
    const int first = FramesUntil(ended, 1);
    // The first round's frame count serves as the measure, so the test does not depend on how many
    // frames a round takes.
    for (int i = 0; i < 3 * first; ++i) Quarter();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_LT(player->time(), 1.0f);
    EXPECT_GE(recorder->heard.size(), 9u);  // three each round: it went round again and again
    // The events all lie in the first 0.15 s, so one frame crosses them together and the total
    // stays a multiple of three wherever the loop is stopped.
    EXPECT_EQ(recorder->heard.size() % 3, 0u);
}

TEST_F(AnimationPlayerTest, FramesPoseTheClipWithoutPlayingIt) {
    // Frames count 60 to the second: frame 30 is 0.5 s, where x is 2.
    player->SetAnimationFrame(30);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    EXPECT_FLOAT_EQ(player->GetAnimationFrame(), 30.0f);
    EXPECT_FALSE(player->IsPlaying());
    player->SetAnimationFrameMax();
    EXPECT_FLOAT_EQ(X(), 4.0f);
    EXPECT_FLOAT_EQ(player->time(), 1.0f);
    for (int i = 0; i < 4; ++i) Quarter();
    EXPECT_FLOAT_EQ(X(), 4.0f);
    EXPECT_TRUE(recorder->heard.empty());
}

TEST_F(AnimationPlayerTest, ContinuingPlaysOnFromTheTimeWithTheKeptCallback) {
    player->OnPlay(Count());
    Quarter();
    player->OnStop();
    const float stoppedAt = player->time();
    // Continuing keeps this scale, where OnPlay would reset it to 1. A quarter-second frame then
    // moves the clip by 0.125 s.
    player->timeScale(0.5f);
    player->OnContinuePlay();
    EXPECT_FLOAT_EQ(player->timeScale(), 0.5f);
    Quarter();
    player->OnContinuePlay();  // while playing: it replaces the running play, so still one step a frame
    Quarter();
    // Four steps of 0.125 s: each continued play's first one, and one a frame.
    EXPECT_FLOAT_EQ(player->time(), stoppedAt + 0.5f);
    FramesUntil(ended, 1);
    // The callback was given to OnPlay before the stop; neither the stop nor the two continues
    // dropped or doubled it.
    EXPECT_EQ(ended, 1);

    player->time(1.5f);  // past the end: nothing
    player->OnContinuePlay();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationPlayerTest, WithoutAClipComponentOrACurrentClipNothingPlays) {
    AnimationPlayer* bare = platform::GameObject::Create("Bare")->AddComponent<AnimationPlayer>();
    bare->timeScale(2.0f);
    bare->time(0.5f);
    bare->OnPlay(Count());
    // OnPlay resets the scale and the time even when there is nothing to play: 2 becomes 1 and 0.5
    // becomes 0.
    EXPECT_FLOAT_EQ(bare->timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(bare->time(), 0.0f);
    EXPECT_FALSE(bare->IsPlaying());
    // None of these calls may fail on a player that has no Animation component.
    bare->OnStop();
    bare->SetAnimationFrame(30);
    bare->SetAnimationFrameMax();
    bare->OnContinuePlay();

    player->OnPlay(Count());  // an earlier play is ended by a play that cannot start
    animation->clip(nullptr);
    player->OnPlay(Count());
    // 3 s is longer than the clip, so the callback of the play that was cut off would have come by
    // now.
    for (int i = 0; i < 12; ++i) Quarter();
    EXPECT_EQ(ended, 0);
}

TEST_F(AnimationPlayerTest, ClipsAreChosenByNameAndAnUnknownNameIsLogged) {
    animation->AddClip(OpenClip("Close"));
    player->SetClip("Close");
    EXPECT_TRUE(player->IsClip("Close"));
    EXPECT_FALSE(player->IsClip("Open"));
    player->OnPlay(nullptr);
    EXPECT_TRUE(player->IsPlaying("Close"));
    EXPECT_FALSE(player->IsPlaying("Open"));

    platform::LogCapture log;
    player->SetClip("Nope");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "AnimationClip Is Null // Name : Nope"));
    // An unknown name leaves the earlier choice in place.
    EXPECT_TRUE(player->IsClip("Close"));
}

TEST_F(AnimationPlayerTest, ThePlayerTakesTheObjectsClipComponentAndCanPlayWhenEnabled) {
    platform::GameObject* late = platform::GameObject::Create("Late");
    // The object stays inactive while its parts are added, so the automatic start happens at
    // SetActive(true), when the clip is already there.
    late->SetActive(false);
    AnimationPlayer* starter = late->AddComponent<AnimationPlayer>();  // before the clip component
    starter->playAutomatically(true);
    late->AddComponent<platform::Animation>()->clip(OpenClip());
    late->SetActive(true);
    EXPECT_TRUE(starter->IsPlaying("Open"));
    late->SetActive(false);  // StopAutomatically
    EXPECT_FALSE(starter->IsPlaying());

    late->SetActive(true);
    starter->OnPlayActive(Count());
    late->SetActive(false);
    starter->stopAutomatically(false);
    // The object is inactive at this point, and OnPlayActive switches it on itself. The play
    // before it was stopped by the deactivation, so the single callback counted below belongs to
    // this one.
    starter->OnPlayActive(Count());
    EXPECT_TRUE(late->activeSelf());
    FramesUntil(ended, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(AnimationPlayerTest, ADestroyedPlayerEndsItsPlayAndACallbackMayDestroyIt) {
    player->OnPlay(Count());
    Quarter();
    platform::Object::Destroy(player);
    for (int i = 0; i < 8; ++i) Quarter();
    EXPECT_EQ(ended, 0);

    // Only the player component was destroyed; the popup still has its Animation, so a new player
    // can be added.
    AnimationPlayer* looping = popup->AddComponent<AnimationPlayer>();
    looping->isLoop(true);
    looping->OnPlay([&] {
        ++ended;
        // This destroys the object whose player is making the call. The play loops, so it would go
        // on after the callback, and the frames that follow show that it does not.
        platform::Object::Destroy(popup);
    });
    FramesUntil(ended, 1);
    for (int i = 0; i < 4; ++i) Quarter();
    EXPECT_EQ(ended, 1);
}

TEST_F(AnimationPlayerTest, SoundEventsFindThePlayer) {
    AnimationPlayer::RegisterMessages();
    auto clip = std::make_shared<AnimationClip>("Sound");
    clip->AddEvent({0.1f, "OnSoundPlay", "Sfx_Open", true});
    animation->clip(clip);
    // The capture starts before the play, so an error logged while the sound event is delivered is
    // counted.
    platform::LogCapture log;
    player->OnPlay(Count());
    FramesUntil(ended, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}
