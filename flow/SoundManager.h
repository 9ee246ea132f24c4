#pragma once

#include <optional>
#include <string>

#include "Tessary/Singleton/MonoSingletonDontDestory.h"
#include "platform/audio/AudioSettings.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "kinds/WorldType.h"

namespace Tessary {
class SoundObject;
class SoundPlayer;
}  // namespace Tessary

// The game's one entry to sound: music by key or event-world kind, effects by key (once, delayed, looping, placed,
// from a group), reward sounds, snapshots, mutes and volumes, all forwarded to the sound player among its
// children. The first scene carries it; it is never made on demand.
class SoundManager : public Tessary::MonoSingletonDontDestory<SoundManager> {
public:
    static constexpr const char* SNAPSHOT_UNPAUSED = "Unpaused";
    static constexpr const char* SNAPSHOT_PAUSED = "Paused";
    static constexpr const char* SNAPSHOT_EXIT = "Exit";
    static constexpr const char* SNAPSHOT_WORLD = "World";
    static constexpr const char* SNAPSHOT_STORY = "Story";
    static constexpr const char* SNAPSHOT_PACHINKO = "Pachinko";
    static constexpr const char* SNAPSHOT_PRODUCTFIND = "ProductFind";

    // Volumes of a first start, when nothing is stored yet.
    static constexpr float DEFAULT_MASTER_VOLUME = 1.0f;
    static constexpr float DEFAULT_BGM_VOLUME = 1.0f;
    static constexpr float DEFAULT_SFX_VOLUME = 0.9f;

    platform::WeakRef<Tessary::SoundPlayer> soundPlayer;

    // Binds the sound table, applies the stored mutes and volumes; a volume never stored gets its first-start value.
    void Initialize();

    void SetMasterVolume(float value);
    void SetBgmVolume(float value);
    void SetSfxVolume(float value);
    bool muteBgm() const;
    void muteBgm(bool value);
    bool muteSfx() const;
    void muteSfx(bool value);
    void ToggleMuteBgm();
    void ToggleMuteSfx();

    void PlayBgm(const std::string& key);
    void PlayBgm(WorldType worldType);
    void StopBgm();
    void PlaySfx(const std::string& key);
    void PlaySfx(const std::string& key, float delay);
    Tessary::SoundObject* PlaySfx(const std::string& key, bool loop);
    Tessary::SoundObject* PlaySfx(const std::string& key, const platform::Vector3& position, bool loop);
    void StopSfx(Tessary::SoundObject* soundObject);
    // Only while the emitter still plays the sound of that serial: a kept handle never stops a later sound.
    void StopSfx(Tessary::SoundObject* soundObject, unsigned playSerial);
    void PlaySfxInGroup(const std::string& groupName);
    void PlaySfxInGroup(const std::string& groupName, const platform::Vector3& position);
    void SetSnapShot(const std::string& snapshotName);
    void SetSnapShot(const std::string& mixerName, const std::string& snapshotName);
    void PlayRewardSfx(const std::string& rewardKey);

    // The effect key of a reward, none for rewards that make no sound.
    static std::optional<std::string> GetRewardSfxKey(const std::string& rewardKey);

    void OnAudioDeviceChanged(bool deviceWasChanged);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::AudioSettings::HandlerId deviceHandler_ = 0;
};
