/*
 * Checks the component that plays sounds when its object is enabled or disabled: the delay, the
 * loop, and the emitter it keeps. The fixture runs a real SoundManager over a recording audio
 * backend and a small sound table. The tests fill in the component's fields while the panel is
 * inactive, since activating it is what starts the sound. Clips played so far are counted at the
 * backend by clip name, sounds still running at the player by sound key.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Tessary/Sound/SoundObject.h"
#include "Tessary/Sound/SoundPlayer.h"
#include "flow/FlowNeighbours.h"
#include "flow/ISoundTable.h"
#include "flow/SoundManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "support/FreshEngineTest.h"
#include "support/TempHome.h"
#include "ui/PlaySfx.h"

namespace {

// "Sound_Sfx_Open" is an uncounted effect; "Sound_Sfx_Hum" may sound twice at once, so it takes emitters.
class SoundRows : public ISoundTable {
public:
    std::optional<Row> GetTableSoundData(const std::string& key) const override {
        if (key == "Sound_Sfx_Open") return Row{"Popup_Open", "Sfx", "Sfx", "Sfx"};
        if (key == "Sound_Sfx_Hum") return Row{"Staff_Grinder", "Sfx", "Sfx", "Sfx", 1.0f, 1};
        // Takes an emitter like the hum, so the tests can ask whether it is still sounding.
        if (key == "Sound_Sfx_Close") return Row{"Reward_Common", "Sfx", "Sfx", "Sfx", 1.0f, 1};
        return std::nullopt;
    }
    const std::string* GetRandInGroup(const std::string&) const override { return nullptr; }
    std::optional<std::string> GetEventBgmKey(WorldType) const override { return std::nullopt; }
    bool Has3dSound(const std::string&) const override { return false; }  // nothing placed
};

class PlaySfxTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        platform::Resources::Reset();
        platform::AudioSystem::SetBackend(&backend);
        FlowNeighbours::soundTable(std::make_shared<SoundRows>());
        auto* root = platform::GameObject::Create("SoundManager");
        auto* child = platform::GameObject::Create("SoundPlayer");
        // The player is in place under the manager before the manager is added and initialised;
        // Counted relies on soundPlayer being set.
        child->transform()->SetParent(root->transform(), false);
        child->AddComponent<Tessary::SoundPlayer>();
        manager = root->AddComponent<SoundManager>();
        manager->Initialize();
        object = platform::GameObject::Create("Panel");
        // Switched off before the component is added, so that enabling waits until a test has
        // filled in the fields.
        object->SetActive(false);
        sfx = object->AddComponent<PlaySfx>();
    }
    void TearDown() override {
        // The backend is a member of this fixture, so the audio system has to let go of it before
        // it is destroyed.
        platform::AudioSystem::SetBackend(nullptr);
        FreshEngineTest::TearDown();
        platform::Resources::Reset();
    }
    int Counted(const char* key) const { return manager->soundPlayer->PlayingCount(key); }

    testsupport::TempHome home;
    platform::RecordingAudioBackend backend;
    SoundManager* manager = nullptr;
    platform::GameObject* object = nullptr;
    PlaySfx* sfx = nullptr;
};

TEST_F(PlaySfxTest, ADelayedSoundPlaysOnceAfterTheLastEnabling) {
    sfx->sfxIdOnEnable = "Sound_Sfx_Open";
    sfx->delay = 0.5f;
    object->SetActive(true);
    engine->StepFrames(4, 0.05);  // short frames: the clip is shorter than a tenth of a second
    // 0.2 s of the 0.5 s have passed, and the second enabling starts the delay anew. Nine frames
    // later it stands at 0.45 s and stays silent, though 0.65 s have gone since the first; two
    // more frames make 0.55 s.
    object->SetActive(false);
    object->SetActive(true);
    engine->StepFrames(9, 0.05);
    EXPECT_EQ(backend.CountPlayed("Popup_Open"), 0u);
    engine->StepFrames(2, 0.05);
    EXPECT_EQ(backend.CountPlayed("Popup_Open"), 1u);
    // Another second, in which neither the dropped first delay nor a repeat may play the clip
    // again.
    engine->StepFrames(20, 0.05);
    EXPECT_EQ(backend.CountPlayed("Popup_Open"), 1u);
}

TEST_F(PlaySfxTest, ALoopStopsWhenDisabledAndSoDoesItsDisableSound) {
    sfx->sfxIdOnEnable = "Sound_Sfx_Hum";
    sfx->sfxIdOnDisable = "Sound_Sfx_Close";
    sfx->loop = true;
    object->SetActive(true);
    EXPECT_EQ(Counted("Sound_Sfx_Hum"), 1);
    object->SetActive(false);
    EXPECT_EQ(Counted("Sound_Sfx_Hum"), 0);
    EXPECT_EQ(Counted("Sound_Sfx_Close"), 0);  // started and stopped in the same step
    EXPECT_FALSE(sfx->_soundObj);
}

TEST_F(PlaySfxTest, AKeptEmitterThatWentBackByItselfStopsNoOtherSound) {
    sfx->sfxIdOnEnable = "Sound_Sfx_Hum";
    sfx->sfxIdOnDisable = "Sound_Sfx_Close";
    object->SetActive(true);  // not looping: the emitter returns once its clip has played
    Tessary::SoundObject* kept = sfx->_soundObj.get();
    ASSERT_NE(kept, nullptr);
    // Two seconds let the clip end and its emitter go back, while the component still holds the
    // pointer.
    engine->StepFrames(20, 0.1);
    EXPECT_EQ(Counted("Sound_Sfx_Hum"), 0);

    // The pool may hand out the very emitter the component still points to. Stopping it through
    // that old pointer would silence this sound, which belongs to someone else.
    Tessary::SoundObject* other = manager->PlaySfx("Sound_Sfx_Hum", true);
    ASSERT_NE(other, nullptr);
    object->SetActive(false);  // the disable sound first stops the kept, stale emitter
    EXPECT_EQ(Counted("Sound_Sfx_Hum"), 1);
    // A looping sound does not end by itself, so the test stops it.
    manager->StopSfx(other);
}

}  // namespace
