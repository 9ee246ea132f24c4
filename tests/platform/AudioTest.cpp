/*
 * Checks reading WAV data, playing sources, mixer gains and audio settings without a sound device.
 * A RecordingAudioBackend takes the place of the output and shows what was started and what is
 * still sounding. Sources change as the Engine steps frames, so tests set up a source, step, and
 * then look at both the source and the backend.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"

namespace platform {
namespace {

// Builds a WAV file in memory with little-endian numbers, a 16-byte format chunk marked as PCM
// (1), and one data chunk. Bytes per second and bytes per frame are derived: mono, 16 bits at 100
// Hz gives 200 and 2. With 100 data bytes the RIFF size is 136 and the whole string 144 bytes.
// Bits and channels are not checked, so unsupported files can be built too.
std::string Wav(int channels, int bits, int rate, const std::string& data) {
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    std::string fmt = u16(1) + u16(static_cast<uint16_t>(channels)) + u32(rate) + u32(rate * channels * bits / 8) +
                      u16(static_cast<uint16_t>(channels * bits / 8)) + u16(static_cast<uint16_t>(bits));
    std::string body = "WAVE" + std::string("fmt ") + u32(16) + fmt + "data" + u32(data.size()) + data;
    return "RIFF" + u32(body.size()) + body;
}

TEST(AudioClipTest, ReadsPcmWavAndRefusesBrokenFiles) {
    // 100 bytes are 50 samples of 2 bytes, and at 100 Hz they last 0.5 s.
    const auto clip = AudioClip::FromWav("Beep", Wav(1, 16, 100, std::string(50 * 2, '\0')));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Beep");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    // 20 bytes over two channels are 10 samples each. 8-bit WAV samples are unsigned with 128 as
    // the middle, so 128 must be read as 0.
    const auto stereo8 = AudioClip::FromWav("S", Wav(2, 8, 10, std::string(20, char(128))));
    ASSERT_NE(stereo8, nullptr);
    EXPECT_EQ(stereo8->samplesPerChannel(), 10u);
    EXPECT_EQ(stereo8->samples().front(), 0);

    std::string truncated = Wav(1, 16, 100, std::string(100, '\0'));
    truncated.resize(truncated.size() - 10);  // the data chunk claims more than the file holds
    // The cases are a bare tag, a cut data chunk, three channels and 24-bit samples. Each gives
    // null instead of a partly read clip.
    for (const std::string& bad : {std::string("RIFF"), truncated, Wav(3, 16, 100, "xx"), Wav(1, 24, 100, "xxx")}) {
        EXPECT_EQ(AudioClip::FromWav("Bad", bad), nullptr);
    }
}

class AudioSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::ResetAll();
        AudioSystem::SetBackend(&backend);
    }
    // The order matters: the backend is disconnected while it still exists, then the engine goes
    // with its objects, and the shared resources are cleared last because sources may refer to
    // them, as with a mixer group.
    void TearDown() override {
        AudioSystem::SetBackend(nullptr);
        engine.reset();
        Resources::ResetAll();
    }
    AudioSource* Source(const char* name) { return GameObject::Create(name)->AddComponent<AudioSource>(); }

    // Held by pointer so that TearDown can destroy it between the other two steps.
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    RecordingAudioBackend backend;
};

TEST_F(AudioSystemTest, AClipPlaysForItsLengthOnRealTimeAndALoopGoesOn) {
    auto clip = AudioClip::Silent("Half", 0.5f);
    AudioSource* once = Source("Once");
    once->clip(clip.get());
    AudioSource* looped = Source("Looped");
    looped->clip(clip.get());
    looped->loop(true);
    Time::timeScale(0.0f);  // sound runs on real time, paused game or not
    once->Play();
    looped->Play();
    // After 0.4 s the 0.5 s clip is still playing; the next step makes 0.6 s. The single play has
    // then ended and the loop stands at 0.6 - 0.5 = 0.1 s.
    engine->StepFrames(2, 0.2);
    EXPECT_TRUE(once->isPlaying());
    engine->StepFrame(0.2);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_NEAR(looped->time(), 0.1f, 1e-4);
    // `played` keeps every start, while `sounding` holds only what has not ended.
    ASSERT_EQ(backend.played().size(), 2u);
    EXPECT_EQ(backend.sounding().size(), 1u);
    Time::timeScale(1.0f);
}

TEST_F(AudioSystemTest, DelayedPlayAndOneShotsAreHeardWhenDueAndStopCutsThem) {
    auto clip = AudioClip::Silent("Tick", 1.0f);
    AudioSource* source = Source("Src");
    source->clip(clip.get());
    // The delay of 0.3 s falls between the steps at 0.2 and 0.4, so nothing is heard after the
    // first and one start is seen after the second.
    source->PlayDelayed(0.3f);
    engine->StepFrame(0.2);
    EXPECT_TRUE(backend.played().empty());
    engine->StepFrame(0.2);
    EXPECT_EQ(backend.played().size(), 1u);
    // One-shots overlap the running clip and each other, giving three voices. Stop ends them
    // together with the main clip.
    source->PlayOneShot(clip.get(), 0.5f);
    source->PlayOneShot(clip.get(), 0.5f);
    engine->StepFrame(0.1);
    EXPECT_EQ(backend.sounding().size(), 3u);
    source->Stop();
    engine->StepFrame(0.1);
    EXPECT_TRUE(backend.sounding().empty());
}

TEST_F(AudioSystemTest, AnInactiveSourceIsSilentAndDeactivationStopsIt) {
    auto clip = AudioClip::Silent("Tick", 1.0f);
    AudioSource* source = Source("Src");
    source->clip(clip.get());
    source->Play();
    // Takes effect at once, without a frame. A Play on the inactive object is then ignored.
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    engine->StepFrame(0.1);
    EXPECT_TRUE(backend.sounding().empty());
}

TEST_F(AudioSystemTest, MixerStripsExposedVolumesAndTimedSnapshotsSetTheGain) {
    // Resources takes ownership of the mixer and the returned pointer is only borrowed, so it is
    // valid until the reset in TearDown.
    auto* mixer = Resources::Add<AudioMixer>("Mix", std::make_unique<AudioMixer>());
    mixer->FromJson(nlohmann::ordered_json::parse(R"({
        "groups": [{"name": "Master"}, {"name": "Sfx", "parent": "Master"}],
        "exposed": {"Vol": "Master"},
        "snapshots": {"Loud": {}, "Quiet": {"Sfx": -20}}})"));
    ASSERT_EQ(mixer->FindMatchingGroups("Sfx").size(), 1u);
    AudioMixerGroup* sfx = mixer->FindMatchingGroups("Sfx").front();
    EXPECT_EQ(mixer->FindMatchingGroups("").size(), 2u);
    EXPECT_FALSE(mixer->SetFloat("Unknown", 1.0f));
    // The exposed name "Vol" leads to Master, and a group's gain includes its parents. So -6 dB on
    // Master gives Sfx a gain of 10^(-6/20), about 0.5.
    ASSERT_TRUE(mixer->SetFloat("Vol", -6.0f));
    EXPECT_NEAR(sfx->Gain(), std::pow(10.0f, -6.0f / 20.0f), 1e-5);

    auto clip = AudioClip::Silent("Long", 10.0f);
    AudioSource* source = Source("Src");
    source->clip(clip.get());
    source->outputAudioMixerGroup(sfx);
    source->volume(0.5f);
    source->Play();
    // The fade is linear in decibels: halfway through the 1 s it is at -10, and at the end at -20.
    mixer->TransitionTo(*mixer->FindSnapshot("Quiet"), 1.0f);
    engine->StepFrames(2, 0.25);
    EXPECT_NEAR(sfx->volumeDb(), -10.0f, 1e-4);
    engine->StepFrames(2, 0.25);
    EXPECT_NEAR(sfx->volumeDb(), -20.0f, 1e-4);
    EXPECT_FALSE(mixer->inTransition());
    ASSERT_EQ(backend.sounding().size(), 1u);
    // Sfx at -20 and Master at -6 add up to -26 dB, a factor of about 0.05; with the source volume
    // of 0.5 the voice gets about 0.025.
    EXPECT_NEAR(backend.sounding().front().gain, 0.5f * std::pow(10.0f, -26.0f / 20.0f), 1e-5);
    // Muting sets the gain to 0 but keeps the voice, so the clip goes on silently.
    source->mute(true);
    engine->StepFrame(0.1);
    EXPECT_EQ(backend.sounding().front().gain, 0.0f);
}

TEST_F(AudioSystemTest, ClipsLoadFromTheDataFolderByPath) {
    // Needs this clip to be present in the data folder. The path has no extension, and the clip is
    // named after its last part.
    const AudioClip* clip = AudioSystem::LoadClip("Sound/Clips/Sfx/Button_Common");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Button_Common");
    // A second load returns the same object. An unknown path or one that climbs out of the folder
    // gives null.
    EXPECT_EQ(AudioSystem::LoadClip("Sound/Clips/Sfx/Button_Common"), clip);
    EXPECT_EQ(AudioSystem::LoadClip("Sound/Clips/None"), nullptr);
    EXPECT_EQ(AudioSystem::LoadClip("../outside"), nullptr);
}

TEST_F(AudioSystemTest, AResetStopsEverySourceAndTheChangeNoticeReachesListeners) {
    auto clip = AudioClip::Silent("Long", 10.0f);
    AudioSource* source = Source("Src");
    source->clip(clip.get());
    source->Play();
    std::vector<bool> notices;
    const auto id = AudioSettings::AddConfigurationChanged([&](bool changed) { notices.push_back(changed); });
    // The notice alone does not stop playback; Reset does.
    AudioSettings::RaiseConfigurationChanged(false);
    EXPECT_TRUE(source->isPlaying());
    AudioSettings::Reset(AudioSettings::GetConfiguration());
    EXPECT_FALSE(source->isPlaying());
    AudioSettings::RemoveConfigurationChanged(id);
    AudioSettings::RaiseConfigurationChanged(true);
    // The listener was still registered during Reset, so the single entry shows that Reset itself
    // sends no notice. The later `true` came after its removal.
    EXPECT_EQ(notices, std::vector<bool>{false});
}

}  // namespace
}  // namespace platform
