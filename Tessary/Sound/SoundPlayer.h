#pragma once

#include <map>
#include <vector>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "Tessary/Sound/BaseSoundBindData.h"
#include "Tessary/Sound/ISoundData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class GameObject;
}  // namespace platform

namespace Tessary {

class Pool;
class SoundObject;

// Makes every sound: one looping music source, one shared source for uncounted effects, pooled emitters for the
// rest, three mixers with an exposed volume each, snapshots, and the mute and volume preferences. Sounds are
// addressed by key; the row of a key is asked of the data source once and kept.
class SoundPlayer : public platform::Component {
public:
    static constexpr const char* DEFAULT_MIXER_PATH = "Sound/Mixers";
    static constexpr const char* DEFAULT_CLIP_PATH = "Sound/Clips";
    static constexpr const char* MIXER_MASTER = "Master";
    static constexpr const char* MIXER_BGM = "Bgm";
    static constexpr const char* MIXER_SFX = "Sfx";
    static constexpr const char* MASTER_VOLUME = "MasterVol";
    static constexpr const char* BGM_VOLUME = "BgmVol";
    static constexpr const char* SFX_VOLUME = "SfxVol";
    static constexpr const char* BGM_MUTE_KEY = "Sound_BgmMute";
    static constexpr const char* SFX_MUTE_KEY = "Sound_SfxMute";
    static constexpr const char* MASTER_VOLUME_KEY = "Sound_MasterVolume";
    static constexpr const char* BGM_VOLUME_KEY = "Sound_BgmVolume";
    static constexpr const char* SFX_VOLUME_KEY = "Sound_SfxVolume";
    static constexpr const char* LOG_PREFIX = "[Tessary Sound]";

    // One mixer by name; the asset is absent when there is none at the path.
    class MixerInfo {
    public:
        MixerInfo(const SoundPlayer& player, const std::string& mixerName);
        platform::AudioMixer* mixer() const { return mixer_; }
        // The one strip matching the name; none (and nothing kept) for zero or several matches.
        platform::AudioMixerGroup* GetMixerGroup(const std::string& groupName);
        void TransitionTo(const std::string& snapshotName, float duration);

    private:
        platform::AudioMixer* mixer_;
        std::map<std::string, platform::AudioMixerGroup*> groups_;
    };

    SoundPlayer() : platform::Component(false) {}

    bool useVolumeBooster = false;
    std::string customMixerPath = DEFAULT_MIXER_PATH;
    std::string customClipPath = DEFAULT_CLIP_PATH;
    std::string mixerPath;
    std::string clipPath;

    virtual void Initialize(std::shared_ptr<ISoundData> iSoundData);
    virtual void PlayOneshot(const std::string& key, float volume);
    virtual void PlayOneshot(const std::string& key);
    virtual void StopOneshot();
    virtual SoundObject* PlaySfx(const std::string& key, bool doLoop, float delay);
    virtual SoundObject* PlaySfx(const std::string& key, const platform::Vector3& pos, bool doLoop, float delay);
    virtual SoundObject* PlaySfx(const std::string& key, int overlapMax, float volume, const platform::Vector3& pos,
                                 bool doLoop, float delay);
    virtual void StopLoop(SoundObject* soundObject);
    // Stops the emitter only while it still plays the sound of that serial (SoundObject::playSerial()), so a kept
    // handle never stops the next sound of its pooled emitter.
    virtual void StopLoop(SoundObject* soundObject, unsigned playSerial);
    virtual void PauseSfxPlay(bool isOn, float duration);
    virtual bool IsPlayingBgm() const;
    virtual void StopBgm();
    virtual void PlayBgm(const std::string& key);
    virtual void PlayBgmFadeInOut(const std::string& key, float outDuration, float inDuration);
    virtual void FadeBgm(bool isIn, float duration, bool stopAfterOut);
    virtual std::shared_ptr<BaseSoundBindData> GetData(const std::string& key);
    virtual void SetSnapShot(const std::string& snapShotName, float adjustTime);
    virtual void SetSnapShot(const std::string& mixer, const std::string& snapShotName, float adjustTime);

    bool muteBgm() const;
    void muteBgm(bool value);
    bool muteSfx() const;
    void muteSfx(bool value);
    float volumeMaster() const;
    void volumeMaster(float value);
    float volumeBgm() const;
    void volumeBgm(float value);
    float volumeSfx() const;
    void volumeSfx(float value);
    void MuteBgm(bool isOn);
    void MuteSfx(bool isOn);
    bool SetVolumeMaster(float value);
    bool SetVolumeBgm(float value);
    bool SetVolumeSfx(float value);
    float ConvertToMixerVolume(float value) const;
    float GetVolumeMaster();
    float GetVolumeBgm();
    float GetVolumeSfx();
    void SetAudioSlow(bool isOn, float duration);
    void SetAudioFast(bool isOn, float duration);
    bool audioTransitioned() const { return _audioTransitioned; }
    void audioTransitioned(bool value) { _audioTransitioned = value; }
    // The music fade stepped by a routine, frame by frame, instead of a tween.
    platform::Routine FadeBgmPerFrame(bool isIn, float duration, bool stopAfterOut);
    static platform::GameObject* FindChild(const platform::GameObject* object, const std::string& name);
    static void DestroyAudioSource(platform::AudioSource* source);

    MixerInfo& GetMixer(const std::string& name);
    platform::AudioMixerGroup* GetMixerGroup(const std::string& key);
    const platform::AudioClip* LoadClip(const std::string& key);
    std::string GetResouceLoadPath(const BaseSoundBindData& row) const;
    void AddPlaying(SoundObject* soundObject);
    void RemovePlaying(SoundObject* soundObject);
    int PlayingCount(const std::string& key) const;

    const std::string& playingBgmId() const { return _playingBgmId; }
    platform::AudioSource* bgmSource() const { return _bgm; }
    platform::AudioSource* sfxSource() const { return _sfx; }
    ISoundData* soundData() const { return _iSoundData.get(); }

    // Where emitters come from (the game's "Pool_SoundObject"); without one each emitter is a plain object that is
    // destroyed when it ends.
    void emitterPool(Pool* pool);
    Pool* emitterPool() const;

    static void LogE(const std::string& str);
    static void LogI(const std::string& str);
    static void LogW(const std::string& str);

protected:
    void Awake() override;

private:
    friend class SoundObject;
    void SetPath();
    bool SetMixerVolume(const char* mixer, const char* parameter, float value);
    float GetMixerVolume(const char* mixer, const char* parameter);
    static platform::Routine ReturnAfter(platform::WeakRef<SoundObject> emitter, unsigned serial, float seconds);

    platform::GameObject* _sfxGo = nullptr;
    platform::GameObject* _bgmGo = nullptr;
    const platform::AudioClip* _bgmClip = nullptr;
    platform::AudioSource* _sfx = nullptr;
    platform::AudioSource* _bgm = nullptr;
    std::map<std::string, const platform::AudioClip*> _audioClips;
    std::map<std::string, std::unique_ptr<MixerInfo>> _mixers;
    std::map<std::string, int> _playingCount;
    // Keyed by the emitter, holding it weakly: an emitter destroyed elsewhere is skipped, never touched.
    std::map<SoundObject*, platform::WeakRef<SoundObject>> _sfxLoopings;
    std::map<SoundObject*, platform::WeakRef<SoundObject>> _sfxPlaying;
    // Entries of the three lists above taken out as their sounds ended, put back for the next ones: a warm player
    // starts and ends effects without the heap.
    std::vector<std::map<std::string, int>::node_type> _spareCounts;
    std::vector<std::map<SoundObject*, platform::WeakRef<SoundObject>>::node_type> _spareEmitters;
    std::shared_ptr<ISoundData> _iSoundData;
    std::map<std::string, std::shared_ptr<BaseSoundBindData>> _soundDatas;
    std::string _playingBgmId;
    bool _audioTransitioned = false;
    std::set<std::string> _missingLogged;  // keys without a row or clip, logged once each
    platform::WeakRef<Pool> _pool;
};

}  // namespace Tessary
