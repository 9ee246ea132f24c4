/*
 * Checks the sound player against a backend that records what is played instead of sounding it. A
 * test fills a table of rows, hands it to Initialize and then plays by key; the player looks up
 * the row, picks the shared source or an emitter of its own, and counts what is sounding per key.
 * Time moves only through the engine's steps, so delays, clip ends and fades come out the same on
 * each run. Preferences, mixers and the emitter pool are checked through the same player.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Tessary/Pool/Pool.h"
#include "Tessary/Sound/SoundObject.h"
#include "Tessary/Sound/SoundPlayer.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/TweenRegistry.h"
#include "support/FreshEngineTest.h"
#include "support/TempHome.h"

namespace {

using Tessary::BaseSoundBindData;
using Tessary::SoundObject;
using Tessary::SoundPlayer;

// Rows by key, as the game's sound table would give them; counts the questions asked.
class Rows : public Tessary::ISoundData {
public:
    std::map<std::string, BaseSoundBindData> rows;
    // Returns a copy, so a later change to the map shows at the next lookup and not in data
    // already handed out. An unknown key gives null.
    std::shared_ptr<BaseSoundBindData> GetData(const std::string& key) override {
        const auto it = rows.find(key);
        return it == rows.end() ? nullptr : std::make_shared<BaseSoundBindData>(it->second);
    }
};

// Fixes the fourth and fifth fields, so that rows differ only in what the tests vary.
BaseSoundBindData Row(std::string resource, std::string path, std::string mixer, int overlapMax) {
    return BaseSoundBindData{std::move(resource), std::move(path), std::move(mixer), "Master", 1.0f, overlapMax};
}

class SoundPlayerTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        platform::Resources::Reset();
        platform::AudioSystem::SetBackend(&backend);
        rows = std::make_shared<Rows>();
        // The rows differ on purpose: Button has an overlapMax of 0, Money has 2, and the path of
        // Money ends in a slash to test how paths are joined.
        rows->rows["Button"] = Row("Button_Common", "Sfx", "Sfx", 0);
        rows->rows["Money"] = Row("Reward_Money", "Sfx/", "Sfx", 2);
        rows->rows["Bgm"] = Row("WorldMain", "Bgm", "Bgm", 0);
        player = Place<SoundPlayer>("SoundPlayer");
    }
    void TearDown() override {
        // The backend is a member of the fixture, so the audio system has to let go of its address
        // before the fixture is destroyed.
        platform::AudioSystem::SetBackend(nullptr);
        FreshEngineTest::TearDown();
        platform::Resources::Reset();
    }
    // Reads a mixer parameter. The mixer name must be known, because GetMixer gives a null mixer
    // for others and it is dereferenced here.
    float Exposed(const char* mixer, const char* parameter) {
        float value = 0.0f;
        player->GetMixer(mixer).mixer()->GetFloat(parameter, value);
        return value;
    }

    testsupport::TempHome home;
    platform::RecordingAudioBackend backend;
    std::shared_ptr<Rows> rows;
    SoundPlayer* player = nullptr;
};

TEST_F(SoundPlayerTest, CreationMakesTheTwoSourcesAndInitializeAppliesTheStoredPreferences) {
    ASSERT_NE(player->bgmSource(), nullptr);
    EXPECT_TRUE(player->bgmSource()->loop());
    EXPECT_EQ(player->bgmSource()->gameObject()->name(), "Bgm");
    EXPECT_EQ(player->sfxSource()->gameObject()->name(), "Sfx");

    // Stored before Initialize, which is the call that reads the preferences and applies them.
    platform::Preferences::Shared().SetInt("Sound_BgmMute", 1);
    platform::Preferences::Shared().SetFloat("Sound_SfxVolume", 0.9f);
    player->Initialize(rows);
    EXPECT_TRUE(player->bgmSource()->mute());
    EXPECT_FALSE(player->sfxSource()->mute());
    EXPECT_FLOAT_EQ(Exposed("Master", "MasterVol"), -80.0f);  // nothing stored: 0
    // Volume maps to decibels on a straight line from -80 at 0: 0.9 gives -80 + 0.9 * 80 = -8.
    // With the booster on, full volume reaches 20.
    EXPECT_FLOAT_EQ(Exposed("Sfx", "SfxVol"), -8.0f);
    player->useVolumeBooster = true;
    player->volumeBgm(1.0f);
    EXPECT_FLOAT_EQ(Exposed("Bgm", "BgmVol"), 20.0f);
    // The setter writes the preference as well as the mixer.
    EXPECT_FLOAT_EQ(platform::Preferences::Shared().GetFloat("Sound_BgmVolume"), 1.0f);
}

TEST_F(SoundPlayerTest, UncountedEffectsShareOneSourceAndCountedOnesStopAtTheirLimit) {
    player->Initialize(rows);
    // A null result is no failure here: an effect that is neither counted nor looped plays on the
    // shared source, so there is no emitter to hand back. The backend count below proves that all
    // five were played.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(player->PlaySfx("Button", false, 0.0f), nullptr);
    engine->StepFrame();
    EXPECT_EQ(backend.CountPlayed("Button_Common"), 5u);

    int made = 0;
    // The comparison binds tighter than +=, so each emitter returned adds 1. A request is refused
    // once the count is above overlapMax: counts 0, 1 and 2 pass, and the fourth request finds 3.
    for (int i = 0; i < 4; ++i) made += player->PlaySfx("Money", false, 0.1f) != nullptr;
    EXPECT_EQ(made, 3);  // overlapMax 2: three may sound at once
    EXPECT_EQ(player->PlayingCount("Money"), 3);
    // Twenty steps of 0.05 make one second, enough for the clip and its 0.1 delay to end and the
    // emitters to be counted out.
    engine->StepFrames(20, 0.05);  // clip length plus the delay, on game time
    EXPECT_EQ(player->PlayingCount("Money"), 0);
    EXPECT_EQ(backend.CountPlayed("Reward_Money"), 3u);
}

TEST_F(SoundPlayerTest, ALoopIsStoppedOnceAndAMutedPlayerTakesNoEmitter) {
    player->Initialize(rows);
    SoundObject* loop = player->PlaySfx("Button", true, 0.0f);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(player->PlaySfx("Button", true, 0.0f), nullptr);  // overlapMax 0 and one loop sounds
    player->StopLoop(loop);
    // Stopping the same loop again must change nothing, or the count would fall below zero and let
    // too many sounds through later.
    player->StopLoop(loop);
    EXPECT_EQ(player->PlayingCount("Button"), 0);

    SoundObject* early = player->PlaySfx("Money", false, 0.0f);
    player->StopLoop(early);  // stopped before its timed return: counted out only once
    // Started while the timed return of the first sound could still be due. If that return counted
    // too, the total after one second would not be 0.
    SoundObject* again = player->PlaySfx("Money", false, 0.0f);
    engine->StepFrames(20, 0.05);
    EXPECT_EQ(player->PlayingCount("Money"), 0);
    (void)again;

    // This switch makes the player refuse new effects. MuteSfx, used in a later test, still hands
    // out an emitter but starts it muted.
    player->muteSfx(true);
    EXPECT_EQ(player->PlaySfx("Money", true, 0.0f), nullptr);
    EXPECT_EQ(player->PlaySfx("Button", false, 0.0f), nullptr);
    engine->StepFrame();
    EXPECT_EQ(backend.sounding().size(), 0u);
}

TEST_F(SoundPlayerTest, EmittersComeFromThePoolAndGoBackToIt) {
    // An emitter needs both components: the source that sounds and the SoundObject that the player
    // hands out. The pool files its spawner under the last part of the path, "SoundObject".
    platform::Prefab emitter{"Pool/SoundObject", [](platform::GameObject& root) {
                                 root.AddComponent<platform::AudioSource>();
                                 root.AddComponent<SoundObject>();
                             }};
    auto* pool = Place<Tessary::Pool>("Pool_SoundObject");
    pool->AddSpawner(&emitter, 2);
    pool->Initialize();
    player->emitterPool(pool);
    player->Initialize(rows);
    SoundObject* loop = player->PlaySfx("Money", true, 0.0f);
    ASSERT_NE(loop, nullptr);
    // Two emitters were made in advance and one is in use. The count returns to 2 when the loop is
    // stopped.
    EXPECT_EQ(pool->SpawnDic.at("SoundObject")->idleCount(), 1u);
    player->StopLoop(loop);
    EXPECT_EQ(pool->SpawnDic.at("SoundObject")->idleCount(), 2u);
}

TEST_F(SoundPlayerTest, MusicReplacesOtherMusicKeepsItsOwnAndPathsNeverDoubleASlash) {
    player->Initialize(rows);
    player->PlayBgm("Bgm");
    // Moves the playback position well away from zero. If the same key restarted the music, the
    // time after the next step would be near 0.1 and so below this one.
    engine->StepFrame(0.5);
    const float at = player->bgmSource()->time();
    player->PlayBgm("Bgm");
    engine->StepFrame(0.1);
    EXPECT_GT(player->bgmSource()->time(), at);  // untouched
    EXPECT_EQ(player->playingBgmId(), "Bgm");
    player->StopBgm();
    EXPECT_EQ(player->playingBgmId(), "");
    // StopBgm has emptied the playing key, so the same music no longer counts as already playing
    // and starts from zero.
    player->PlayBgm("Bgm");
    EXPECT_EQ(player->bgmSource()->time(), 0.0f);
    // "Sfx/" and "Sfx" lead to the same folder with one slash between the parts.
    EXPECT_EQ(player->GetResouceLoadPath(rows->rows["Money"]), "Sound/Clips/Sfx/Reward_Money");
    EXPECT_EQ(player->GetResouceLoadPath(rows->rows["Button"]), "Sound/Clips/Sfx/Button_Common");
}

TEST_F(SoundPlayerTest, SnapshotsMoveTheNamedMixerAndAnUnknownOneIsSkipped) {
    player->Initialize(rows);
    // Without a mixer name the snapshot goes to Master.
    player->SetSnapShot("Paused", 0.0f);
    EXPECT_EQ(player->GetMixer("Master").mixer()->currentSnapshot(), "Paused");
    player->SetSnapShot("Bgm", "Story", 0.0f);
    EXPECT_EQ(player->GetMixer("Bgm").mixer()->currentSnapshot(), "Story");
    player->SetSnapShot("Sfx", "Nowhere", 0.0f);
    // An unknown snapshot leaves the mixer on the one it had.
    EXPECT_EQ(player->GetMixer("Sfx").mixer()->currentSnapshot(), "World");
    EXPECT_EQ(player->GetMixer("Missing").mixer(), nullptr);
}

}  // namespace

namespace {

TEST_F(SoundPlayerTest, AStaleHandleNeverStopsTheNextSoundOfItsEmitter) {
    platform::Prefab emitter{"Pool/SoundObject", [](platform::GameObject& root) {
                                 root.AddComponent<platform::AudioSource>();
                                 root.AddComponent<SoundObject>();
                             }};
    auto* pool = Place<Tessary::Pool>("Pool_SoundObject");
    // With a single emitter in the pool, the second sound has to reuse the object of the first.
    // Both handles are then the same pointer, and only the play serial tells the two sounds apart.
    pool->AddSpawner(&emitter, 1);
    pool->Initialize();
    player->emitterPool(pool);
    player->Initialize(rows);
    SoundObject* first = player->PlaySfx("Money", true, 0.0f);
    ASSERT_NE(first, nullptr);
    // Read while the sound plays, since the emitter carries a different serial once it is used
    // again.
    const unsigned serial = first->playSerial();
    player->StopLoop(first, serial);
    SoundObject* second = player->PlaySfx("Money", true, 0.0f);
    ASSERT_EQ(second, first);  // the one pooled emitter, reused
    // The old serial no longer matches, so the call is ignored and the count stays at 1.
    player->StopLoop(first, serial);
    EXPECT_EQ(player->PlayingCount("Money"), 1);
    EXPECT_TRUE(second->src->isPlaying());
    player->StopLoop(second, second->playSerial());
    EXPECT_EQ(player->PlayingCount("Money"), 0);
}

TEST_F(SoundPlayerTest, AStartingEmitterTakesTheCurrentMuteAndAMissingKeyIsLoggedOnce) {
    player->Initialize(rows);
    player->MuteSfx(true);  // muted for now, not stored
    SoundObject* loop = player->PlaySfx("Money", true, 0.0f);
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->src->mute());
    player->MuteSfx(false);
    // Lifting the mute also reaches emitters that are already sounding.
    EXPECT_FALSE(loop->src->mute());

    int warnings = 0;
    // The sink refers to a local counter, so the previous sink must be back in place before this
    // test returns.
    auto previous = platform::Debug::SetSink([&](const platform::LogLine& line) {
        if (line.text.find("Nowhere") != std::string::npos) ++warnings;
    });
    for (int i = 0; i < 3; ++i) EXPECT_EQ(player->PlaySfx("Nowhere", false, 0.0f), nullptr);
    // Music and effects share the record of missing keys, so a fourth request by another route
    // adds no warning.
    player->PlayBgm("Nowhere");
    platform::Debug::SetSink(previous);
    EXPECT_EQ(warnings, 1);
}

TEST_F(SoundPlayerTest, MusicFadesOutThenInOnTheManualClock) {
    player->Initialize(rows);
    // Added after Initialize and still found, because the player asks the shared table when it
    // plays.
    rows->rows["Lobby"] = Row("LobbyMain", "Bgm", "Bgm", 0);
    player->PlayBgm("Bgm");
    player->PlayBgmFadeInOut("Bgm", 1.0f, 1.0f);  // the same key: untouched
    EXPECT_FALSE(platform::TweenRegistry::IsTweening(player->bgmSource()));

    // Fades out for 1 second, then in for 2. Two steps of 0.25 reach the middle of the way out,
    // with the old key still playing; two more end it and the key changes. Four steps are then 1
    // of 2 seconds, again half volume.
    player->PlayBgmFadeInOut("Lobby", 1.0f, 2.0f);
    engine->StepFrames(2, 0.25);
    EXPECT_NEAR(player->bgmSource()->volume(), 0.5f, 0.01f);
    EXPECT_EQ(player->playingBgmId(), "Bgm");
    engine->StepFrames(2, 0.25);
    EXPECT_EQ(player->playingBgmId(), "Lobby");
    engine->StepFrames(4, 0.25);
    EXPECT_NEAR(player->bgmSource()->volume(), 0.5f, 0.05f);
    // Ten steps in all since the change, 2.5 seconds, run past the end of the 2-second fade and
    // show that the volume stays at its goal.
    engine->StepFrames(6, 0.25);
    EXPECT_FLOAT_EQ(player->bgmSource()->volume(), 1.0f);  // full volume, not the row's

    player->FadeBgm(false, 0.5f, true);
    // Three steps, 0.75 seconds, outlast the 0.5-second fade. The music is then stopped and its
    // key emptied, not just silent.
    engine->StepFrames(3, 0.25);
    EXPECT_FALSE(player->IsPlayingBgm());
    EXPECT_EQ(player->playingBgmId(), "");

    player->PlayBgm("Bgm");
    auto fade = player->StartCoroutine(player->FadeBgmPerFrame(false, 1.0f, true));
    engine->StepFrames(2, 0.25);
    // One step changes the volume by 0.25 in a 1-second fade, so the tolerance allows the
    // coroutine to be one frame ahead or behind.
    EXPECT_NEAR(player->bgmSource()->volume(), 0.5f, 0.26f);
    engine->StepFrames(4, 0.25);
    EXPECT_EQ(player->playingBgmId(), "");
}

TEST_F(SoundPlayerTest, TheSwitchesMoveTheirMixersAndMarkTheTransition) {
    player->Initialize(rows);
    player->SetAudioSlow(true, 0.0f);
    EXPECT_TRUE(player->audioTransitioned());
    player->SetAudioFast(false, 0.0f);
    // Both switches work on one flag: turning the fast one off clears the mark that the slow one
    // set.
    EXPECT_FALSE(player->audioTransitioned());
    EXPECT_FLOAT_EQ(player->GetVolumeMaster(), -80.0f);
    EXPECT_EQ(SoundPlayer::FindChild(player->gameObject(), "Bgm"), player->bgmSource()->gameObject());
    EXPECT_EQ(SoundPlayer::FindChild(player->gameObject(), "Nowhere"), nullptr);
}

}  // namespace
