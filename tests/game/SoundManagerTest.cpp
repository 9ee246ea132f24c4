/*
 * Drives the sound manager against two small in-memory tables and a recording backend, so a test
 * can count what was played without real audio. A key goes from the manager through the sound
 * table to a resource name, and it is that resource name which the backend counts. The fixture
 * registers the backend and the tables before it builds the manager, and each test that plays
 * something calls Initialize() first. Playing is followed by StepFrame() before the counts are
 * read.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "Tessary/Sound/SoundPlayer.h"
#include "flow/FlowNeighbours.h"
#include "Tessary/Sound/SoundObject.h"
#include "flow/IRewardTable.h"
#include "flow/ISoundTable.h"
#include "flow/PoolManager.h"
#include "flow/SoundManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/storage/Preferences.h"
#include "support/FreshEngineTest.h"
#include "support/TempHome.h"

namespace {

// Both music keys lead to the resource WorldMain and every key starting with Sound_Sfx_ leads to
// Button_Common, so counts by resource tell music from effects but not one effect from another.
class SoundRows : public ISoundTable {
public:
    std::optional<Row> GetTableSoundData(const std::string& key) const override {
        if (key == "Sound_BGM_WorldMain" || key == "Sound_BGM_Galaxy") return Row{"WorldMain", "Bgm", "Bgm", "Bgm"};
        if (key.rfind("Sound_Sfx_", 0) == 0) return Row{"Button_Common", "Sfx", "Sfx", "Sfx"};
        return std::nullopt;
    }
    const std::string* GetRandInGroup(const std::string& group) const override {
        // The caller receives a pointer, so the string has to outlive the call. Its key has the
        // Sound_Sfx_ prefix and therefore finds a row above.
        static const std::string step = "Sound_Sfx_Step";
        return group == "ManWalk" ? &step : nullptr;
    }
    std::optional<std::string> GetEventBgmKey(WorldType type) const override {
        if (type == WorldType::Galaxy) return "Sound_BGM_Galaxy";
        return std::nullopt;
    }
    bool Has3dSound(const std::string&) const override { return false; }  // nothing placed
};

class RewardRows : public IRewardTable {
public:
    // Public, so that a test can change rows after the table has been registered.
    std::map<std::string, Row> rows;
    std::optional<Row> Get(const std::string& key) const override {
        const auto it = rows.find(key);
        return it == rows.end() ? std::nullopt : std::optional<Row>(it->second);
    }
};

class SoundManagerTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        platform::Resources::Reset();
        platform::AudioSystem::SetBackend(&backend);
        FlowNeighbours::soundTable(std::make_shared<SoundRows>());
        rewards = std::make_shared<RewardRows>();
        FlowNeighbours::rewardTable(rewards);
        manager = Build();
    }
    void TearDown() override {
        // The audio system holds a raw pointer to a member of this fixture, so it is cleared
        // before the engine is torn down and the member destroyed.
        platform::AudioSystem::SetBackend(nullptr);
        FreshEngineTest::TearDown();
        platform::Resources::Reset();
    }
    // The first scene's sound manager with its player below it.
    SoundManager* Build() {
        // The player is in place below the root before the manager is added, because soundPlayer
        // is expected to be set as soon as Build() returns, even before Initialize().
        auto* root = platform::GameObject::Create("SoundManager");
        auto* child = platform::GameObject::Create("SoundPlayer");
        child->transform()->SetParent(root->transform(), false);
        child->AddComponent<Tessary::SoundPlayer>();
        return root->AddComponent<SoundManager>();
    }
    float Exposed(const char* mixer, const char* parameter) {
        float value = 0.0f;
        manager->soundPlayer->GetMixer(mixer).mixer()->GetFloat(parameter, value);
        return value;
    }

    testsupport::TempHome home;
    platform::RecordingAudioBackend backend;
    // Shared with FlowNeighbours but kept here under its own type, which gives the tests access to
    // rows.
    std::shared_ptr<RewardRows> rewards;
    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, AFirstStartSetsTheDefaultVolumesAndALaterStartKeepsTheStoredOnesAndTheMutes) {
    ASSERT_NE(manager->soundPlayer, nullptr);
    manager->Initialize();
    EXPECT_FLOAT_EQ(Exposed("Master", "MasterVol"), 0.0f);
    EXPECT_FLOAT_EQ(Exposed("Bgm", "BgmVol"), 0.0f);
    EXPECT_FLOAT_EQ(Exposed("Sfx", "SfxVol"), -8.0f);
    EXPECT_FALSE(manager->muteBgm());

    manager->SetBgmVolume(0.5f);
    manager->ToggleMuteSfx();
    platform::Preferences::Shared().Save();  // what the program does at quit

    // A restart: a new engine, the preferences read again from the file.
    engine.reset();
    Tessary::SingletonRegistry::ResetAll();
    platform::Resources::Reset();
    platform::Preferences::ResetShared();
    engine = std::make_unique<platform::Engine>();
    FlowNeighbours::soundTable(std::make_shared<SoundRows>());
    // manager was made under the engine that has just been dropped, so it is replaced before it is
    // used again.
    manager = Build();
    manager->Initialize();
    // The stored 0.5 comes back as -40, where a first start gave 0.
    EXPECT_FLOAT_EQ(Exposed("Bgm", "BgmVol"), -40.0f);
    EXPECT_FLOAT_EQ(Exposed("Sfx", "SfxVol"), -8.0f);
    // The mute is kept apart from the volume: it is on while SfxVol still reads its default of -8.
    EXPECT_TRUE(manager->muteSfx());
    EXPECT_FALSE(manager->muteBgm());
}

TEST_F(SoundManagerTest, RewardSoundsFollowTheRewardTypeAndTarget) {
    // The type decides first. Types 2 and 3 then look at the target and fall back to the common
    // sound for one they do not single out, such as Diamond or Scrap. Types 7 and 9 give no sound
    // even for Gold and Gem, which have their own under 2 and 3.
    const std::tuple<int, const char*, std::optional<std::string>> cases[] = {
        {0, "Manager_1", "Sound_Sfx_Reward_Common"},
        {1, "Gacha_1", "Sound_Sfx_Reward_Common"},
        {2, "Gold", "Sound_Sfx_Reward_Gold"},
        {2, "Money", "Sound_Sfx_Reward_Money"},
        {2, "Diamond", "Sound_Sfx_Reward_Common"},
        {3, "Gem", "Sound_Sfx_Reward_Gem"},
        {3, "GoldHammer", "Sound_Sfx_Reward_Hammer"},
        {3, "PickAxe", "Sound_Sfx_Reward_Hammer"},
        {3, "Scrap", "Sound_Sfx_Reward_Common"},
        {4, "x", "Sound_Sfx_Reward_Common"},
        {5, "Pet", "Sound_Sfx_Reward_Common"},
        {6, "Pet", "Sound_Sfx_Reward_Common"},
        {7, "Gold", std::nullopt},
        {9, "Gem", std::nullopt},
    };
    for (const auto& [type, target, expected] : cases) {
        // Each case overwrites the same row, and the static lookup reads it through the registered
        // table.
        rewards->rows["R"] = {type, target};
        EXPECT_EQ(SoundManager::GetRewardSfxKey("R"), expected) << type << " " << target;
    }
    EXPECT_EQ(SoundManager::GetRewardSfxKey("NoSuchReward"), std::nullopt);
}

TEST_F(SoundManagerTest, EventMusicGroupsAndSnapshotsAreForwarded) {
    manager->Initialize();
    manager->PlayBgm(WorldType::Main);
    // SoundRows has no event music for Main, so the call starts nothing.
    EXPECT_EQ(manager->soundPlayer->playingBgmId(), "");
    manager->PlayBgm(WorldType::Galaxy);
    EXPECT_EQ(manager->soundPlayer->playingBgmId(), "Sound_BGM_Galaxy");
    manager->PlaySfxInGroup("ManWalk");
    manager->PlaySfxInGroup("NoRows");
    engine->StepFrame();
    // ManWalk resolves to Sound_Sfx_Step and so to Button_Common; NoRows yields a null key and
    // plays nothing. The Galaxy music counts under WorldMain, which leaves exactly one.
    EXPECT_EQ(backend.CountPlayed("Button_Common"), 1u);
    manager->SetSnapShot(SoundManager::SNAPSHOT_EXIT);
    manager->SetSnapShot("Sfx", SoundManager::SNAPSHOT_PACHINKO);
    EXPECT_EQ(manager->soundPlayer->GetMixer("Master").mixer()->currentSnapshot(), "Exit");
    EXPECT_EQ(manager->soundPlayer->GetMixer("Sfx").mixer()->currentSnapshot(), "Pachinko");
}

TEST_F(SoundManagerTest, ADeviceChangeResetsTheOutputAndTheMusicStartsAgainUnlessMuted) {
    manager->Initialize();
    manager->PlayBgm("Sound_BGM_WorldMain");
    engine->StepFrame();
    EXPECT_EQ(backend.CountPlayed("WorldMain"), 1u);
    platform::AudioSettings::RaiseConfigurationChanged(false);  // music plays on untouched
    engine->StepFrame();
    EXPECT_EQ(backend.CountPlayed("WorldMain"), 1u);
    platform::AudioSettings::RaiseConfigurationChanged(true);
    engine->StepFrame();
    // Only the change raised with true led to a reset; the one raised with false did not.
    EXPECT_EQ(platform::AudioSettings::resetCount(), 1u);
    // One play from PlayBgm() and one from the restart.
    EXPECT_EQ(backend.CountPlayed("WorldMain"), 2u);
    manager->muteBgm(true);
    platform::AudioSettings::RaiseConfigurationChanged(true);
    engine->StepFrame();
    // The muted music is not started again by the third change, so the count stays at two.
    EXPECT_EQ(backend.CountPlayed("WorldMain"), 2u);
    EXPECT_FALSE(manager->soundPlayer->IsPlayingBgm());
}

TEST_F(SoundManagerTest, LoopingEffectsTakeTheirEmittersFromTheSoundObjectPool) {
    PoolManager::Instance()->Initialize();
    manager->Initialize();
    Tessary::Pool* pool = PoolManager::Instance()->SoundObject();
    ASSERT_TRUE(pool->IsContains("SoundObject"));
    // Read before playing, so the test does not depend on how many emitters the pool starts with.
    // At least one must be idle, or idle - 1 below would wrap around.
    const size_t idle = pool->SpawnDic.at("SoundObject")->idleCount();
    Tessary::SoundObject* loop = manager->PlaySfx("Sound_Sfx_Drone_Idle", true);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->transform()->parent(), manager->soundPlayer->sfxSource()->transform());
    EXPECT_EQ(pool->SpawnDic.at("SoundObject")->idleCount(), idle - 1);
    PoolManager::OnExit();  // leaving a world keeps the emitters where they are
    EXPECT_TRUE(loop->gameObject()->activeSelf());
    manager->StopSfx(loop);
    // The emitter went back to the pool only through StopSfx(), which brings the count to where it
    // began.
    EXPECT_EQ(pool->SpawnDic.at("SoundObject")->idleCount(), idle);
}

}  // namespace
