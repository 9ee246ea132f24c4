/*
 * Turns a sound key into audio: GetData finds its row, GetMixerGroup and LoadClip resolve the row
 * to a mixer strip and a clip, and one of three outputs plays it, namely the looping music source,
 * the shared one-shot source or a counted emitter. Rows, mixers, strips and clips are looked up
 * lazily and kept in maps. Awake has to build the two sources before Initialize applies the saved
 * mutes to them, and Initialize has to set the paths before a mixer or clip is loaded. Volumes act
 * on mixer parameters, while mutes act on the sources themselves. AddPlaying and RemovePlaying
 * keep the per-key counts that PlaySfx checks against the overlap limit.
 */
#include "Tessary/Sound/SoundPlayer.h"

#include <cmath>

#include "Tessary/Pool/Pool.h"
#include "Tessary/Sound/SoundObject.h"
#include "Tessary/Sound/SoundPlayerStringEx.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/engine/Time.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/TweenRegistry.h"

namespace Tessary {

namespace {

platform::Preferences& Prefs() { return platform::Preferences::Shared(); }

}  // namespace

SoundPlayer::MixerInfo::MixerInfo(const SoundPlayer& player, const std::string& mixerName)
    : mixer_(platform::Resources::Load<platform::AudioMixer>(player.mixerPath + mixerName)) {}

// Only a unique match is cached, so a name with zero or several matches is searched again on the
// next call.
platform::AudioMixerGroup* SoundPlayer::MixerInfo::GetMixerGroup(const std::string& groupName) {
    if (const auto it = groups_.find(groupName); it != groups_.end()) return it->second;
    if (mixer_ == nullptr) return nullptr;
    const auto found = mixer_->FindMatchingGroups(groupName);
    if (found.size() != 1) return nullptr;
    groups_[groupName] = found.front();
    return found.front();
}

// An absent mixer or an unknown snapshot name leaves the sound as it is, without a log entry.
void SoundPlayer::MixerInfo::TransitionTo(const std::string& snapshotName, float duration) {
    if (mixer_ == nullptr) return;
    if (const platform::AudioMixerSnapshot* snapshot = mixer_->FindSnapshot(snapshotName)) {
        mixer_->TransitionTo(*snapshot, duration);
    }
}

void SoundPlayer::Awake() {
    _sfxGo = platform::GameObject::Create("Sfx");
    _sfxGo->transform()->SetParent(transform(), false);
    _sfx = _sfxGo->AddComponent<platform::AudioSource>();
    _bgmGo = platform::GameObject::Create("Bgm");
    _bgmGo->transform()->SetParent(transform(), false);
    _bgm = _bgmGo->AddComponent<platform::AudioSource>();
    _bgm->loop(true);
}

// The two paths end differently because of how they are joined. MixerInfo appends the mixer name
// directly, so "Sound/Mixers" must become "Sound/Mixers/" to give "Sound/Mixers/Master", whereas
// GetResouceLoadPath inserts its own slash after clipPath.
void SoundPlayer::SetPath() {
    mixerPath = SoundPlayerStringEx::AddSlash(customMixerPath);
    clipPath = SoundPlayerStringEx::RemoveSlash(customClipPath);
}

void SoundPlayer::Initialize(std::shared_ptr<ISoundData> iSoundData) {
    _iSoundData = std::move(iSoundData);
    // Must come before the volume calls below: they load the mixers through mixerPath, and
    // GetMixer keeps what it loaded, so a later path change does not reach those mixers.
    SetPath();
    if (_bgm != nullptr) _bgm->mute(Prefs().GetInt(BGM_MUTE_KEY, 0) != 0);
    MuteSfx(Prefs().GetInt(SFX_MUTE_KEY, 0) != 0);
    SetVolumeMaster(Prefs().GetFloat(MASTER_VOLUME_KEY, 0.0f));
    SetVolumeBgm(Prefs().GetFloat(BGM_VOLUME_KEY, 0.0f));
    SetVolumeSfx(Prefs().GetFloat(SFX_VOLUME_KEY, 0.0f));
}

bool SoundPlayer::muteBgm() const { return Prefs().GetInt(BGM_MUTE_KEY, 0) != 0; }

// Saves the choice and applies it; MuteBgm alone changes the source but not the preference.
void SoundPlayer::muteBgm(bool value) {
    Prefs().SetInt(BGM_MUTE_KEY, value ? 1 : 0);
    MuteBgm(value);
}

bool SoundPlayer::muteSfx() const { return Prefs().GetInt(SFX_MUTE_KEY, 0) != 0; }

void SoundPlayer::muteSfx(bool value) {
    Prefs().SetInt(SFX_MUTE_KEY, value ? 1 : 0);
    MuteSfx(value);
}

void SoundPlayer::MuteBgm(bool isOn) {
    if (_bgm != nullptr) _bgm->mute(isOn);
}

void SoundPlayer::MuteSfx(bool isOn) {
    if (_sfx != nullptr) _sfx->mute(isOn);
    // Emitters already playing have their own sources, so muting the shared one does not reach
    // them. A looping emitter sits in both maps and is set twice, which changes nothing.
    for (auto* set : {&_sfxPlaying, &_sfxLoopings}) {
        for (const auto& [key, emitter] : *set) {
            if (emitter && emitter->src != nullptr) emitter->src->mute(isOn);
        }
    }
}

float SoundPlayer::volumeMaster() const { return Prefs().GetFloat(MASTER_VOLUME_KEY, 0.0f); }
float SoundPlayer::volumeBgm() const { return Prefs().GetFloat(BGM_VOLUME_KEY, 0.0f); }
float SoundPlayer::volumeSfx() const { return Prefs().GetFloat(SFX_VOLUME_KEY, 0.0f); }

void SoundPlayer::volumeMaster(float value) {
    Prefs().SetFloat(MASTER_VOLUME_KEY, value);
    SetVolumeMaster(value);
}

void SoundPlayer::volumeBgm(float value) {
    Prefs().SetFloat(BGM_VOLUME_KEY, value);
    SetVolumeBgm(value);
}

void SoundPlayer::volumeSfx(float value) {
    Prefs().SetFloat(SFX_VOLUME_KEY, value);
    SetVolumeSfx(value);
}

// Maps a 0 to 1 setting linearly onto the mixer parameter. 0 gives -80 either way, 0.5 gives -40
// or, boosted, -30, and 1 gives 0 or, boosted, 20. Input is not clamped.
float SoundPlayer::ConvertToMixerVolume(float value) const {
    return (useVolumeBooster ? 100.0f : 80.0f) * value - 80.0f;
}

// Returns false when the mixer asset is absent; the preference saved by the volume setters stays
// saved regardless.
bool SoundPlayer::SetMixerVolume(const char* mixer, const char* parameter, float value) {
    platform::AudioMixer* asset = GetMixer(mixer).mixer();
    return asset != nullptr && asset->SetFloat(parameter, ConvertToMixerVolume(value));
}

bool SoundPlayer::SetVolumeMaster(float value) { return SetMixerVolume(MIXER_MASTER, MASTER_VOLUME, value); }
bool SoundPlayer::SetVolumeBgm(float value) { return SetMixerVolume(MIXER_BGM, BGM_VOLUME, value); }
bool SoundPlayer::SetVolumeSfx(float value) { return SetMixerVolume(MIXER_SFX, SFX_VOLUME, value); }

// Needs the data source from Initialize first: a key asked for without one is also remembered as
// having no row, and later calls return that null from the map.
std::shared_ptr<BaseSoundBindData> SoundPlayer::GetData(const std::string& key) {
    if (const auto it = _soundDatas.find(key); it != _soundDatas.end()) return it->second;
    std::shared_ptr<BaseSoundBindData> row = _iSoundData ? _iSoundData->GetData(key) : nullptr;
    _soundDatas[key] = row;  // a key without a row is remembered as such
    return row;
}

// The entry is made once per name and kept even if its asset failed to load, so a missing mixer is
// not retried. The returned reference stays valid as other mixers are added, since each info is
// held by pointer.
SoundPlayer::MixerInfo& SoundPlayer::GetMixer(const std::string& name) {
    auto& info = _mixers[name];
    if (!info) info = std::make_unique<MixerInfo>(*this, name);
    return *info;
}

platform::AudioMixerGroup* SoundPlayer::GetMixerGroup(const std::string& key) {
    const std::shared_ptr<BaseSoundBindData> row = GetData(key);
    if (!row) return nullptr;
    return GetMixer(row->mixerName).GetMixerGroup(row->mixerGroupName);
}

// A folder with or without a closing slash gives the same path: with the default clipPath, "Ui"
// and "Ui/" both lead to "Sound/Clips/Ui/" plus the resource name.
std::string SoundPlayer::GetResouceLoadPath(const BaseSoundBindData& row) const {
    if (!row.resoucePath.empty() && row.resoucePath.back() == '/') {
        return clipPath + "/" + row.resoucePath + row.resourceName;
    }
    return clipPath + "/" + row.resoucePath + "/" + row.resourceName;
}

// Clips are cached by resourceName, so keys whose rows name the same resource share one clip. A
// failed load is not cached and is tried again next time, while a key without a row or resource
// name is logged only once.
const platform::AudioClip* SoundPlayer::LoadClip(const std::string& key) {
    const std::shared_ptr<BaseSoundBindData> row = GetData(key);
    if (!row || row->resourceName.empty()) {  // nothing to play for a key without a row
        if (_missingLogged.insert(key).second) LogW("no sound row or clip for key \"" + key + "\"");
        return nullptr;
    }
    if (const auto it = _audioClips.find(row->resourceName); it != _audioClips.end() && it->second != nullptr) {
        return it->second;
    }
    const platform::AudioClip* clip = platform::AudioSystem::LoadClip(GetResouceLoadPath(*row));
    if (clip != nullptr) _audioClips[row->resourceName] = clip;
    return clip;
}

void SoundPlayer::PlayOneshot(const std::string& key, float volume) {
    if (_sfx == nullptr) return;
    // The strip belongs to the shared source, not to the single shot, so it has to be set for this
    // key before the shot starts.
    _sfx->outputAudioMixerGroup(GetMixerGroup(key));
    if (const platform::AudioClip* clip = LoadClip(key)) _sfx->PlayOneShot(clip, volume);
}

void SoundPlayer::PlayOneshot(const std::string& key) {
    const auto row = GetData(key);
    PlayOneshot(key, row ? row->volume : 1.0f);
}

void SoundPlayer::StopOneshot() {
    if (_sfx != nullptr) _sfx->Stop();
}

// The shorter overloads fill in the position, then the row's limit and volume, and all end in the
// longest one, which makes the decisions.
SoundObject* SoundPlayer::PlaySfx(const std::string& key, bool doLoop, float delay) {
    return PlaySfx(key, platform::Vector3(0, 0, 0), doLoop, delay);
}

SoundObject* SoundPlayer::PlaySfx(const std::string& key, const platform::Vector3& pos, bool doLoop, float delay) {
    const auto row = GetData(key);
    if (!row) {  // nothing to play for a key without a row
        if (_missingLogged.insert(key).second) LogW("no sound row or clip for key \"" + key + "\"");
        return nullptr;
    }
    return PlaySfx(key, row->overlapMax, row->volume, pos, doLoop, delay);
}

SoundObject* SoundPlayer::PlaySfx(const std::string& key, int overlapMax, float volume, const platform::Vector3& pos,
                                  bool doLoop, float delay) {
    // Reads the saved preference, not the state of the source, so MuteSfx on its own does not
    // prevent new emitters from starting.
    if (Prefs().GetInt(SFX_MUTE_KEY, 0) != 0) return nullptr;
    // An effect that has no limit, loop or delay needs no emitter. It goes through the shared
    // source, its position is unused, and the caller gets null although the sound was requested,
    // so null does not by itself mean failure.
    if (overlapMax <= 0 && !doLoop && delay <= 0.0f) {
        PlayOneshot(key, volume);
        return nullptr;
    }
    // The comparison is strict, so a looping or delayed effect with overlapMax 0 still gets an
    // emitter when none is counted: 0 is not above 0. With one counted, 1 > 0 refuses the next.
    if (PlayingCount(key) > overlapMax) return nullptr;
    SoundObject* emitter =
        SoundObject::Spawn(pos, this, key, doLoop, _sfxGo != nullptr ? _sfxGo->transform() : nullptr);
    if (emitter == nullptr) return nullptr;
    emitter->Play(volume, delay);
    return emitter;
}

// No serial is compared here, so this stops whatever the emitter is playing now; callers that keep
// a handle for long should use the overload below.
void SoundPlayer::StopLoop(SoundObject* soundObject) {
    if (soundObject != nullptr && platform::IsAlive(soundObject)) soundObject->OnExit();
}

void SoundPlayer::StopLoop(SoundObject* soundObject, unsigned playSerial) {
    if (soundObject == nullptr || !platform::IsAlive(soundObject)) return;
    if (soundObject->playSerial() != playSerial) return;  // a stale handle: the emitter plays another sound now
    soundObject->OnExit();
}

void SoundPlayer::PauseSfxPlay(bool isOn, float duration) {
    GetMixer(MIXER_SFX).TransitionTo(isOn ? "Pause" : "Snapshot", duration);
}

// Slow and fast share the master mixer and one flag, so switching either off returns to "Snapshot"
// and clears the flag for both.
void SoundPlayer::SetAudioSlow(bool isOn, float duration) {
    GetMixer(MIXER_MASTER).TransitionTo(isOn ? "Slow" : "Snapshot", duration);
    _audioTransitioned = isOn;
}

void SoundPlayer::SetAudioFast(bool isOn, float duration) {
    GetMixer(MIXER_MASTER).TransitionTo(isOn ? "Fast" : "Snapshot", duration);
    _audioTransitioned = isOn;
}

// Gives the raw mixer value, not the 0 to 1 setting, and 0 when the mixer is absent. Unboosted
// full volume also reads 0, so the result alone cannot tell the two apart.
float SoundPlayer::GetMixerVolume(const char* mixer, const char* parameter) {
    float value = 0.0f;
    if (platform::AudioMixer* asset = GetMixer(mixer).mixer()) asset->GetFloat(parameter, value);
    return value;
}

float SoundPlayer::GetVolumeMaster() { return GetMixerVolume(MIXER_MASTER, MASTER_VOLUME); }
float SoundPlayer::GetVolumeBgm() { return GetMixerVolume(MIXER_BGM, BGM_VOLUME); }
float SoundPlayer::GetVolumeSfx() { return GetMixerVolume(MIXER_SFX, SFX_VOLUME); }

platform::GameObject* SoundPlayer::FindChild(const platform::GameObject* object, const std::string& name) {
    if (object == nullptr) return nullptr;
    platform::Transform* found = object->transform()->Find(name);
    return found != nullptr ? found->gameObject() : nullptr;
}

void SoundPlayer::DestroyAudioSource(platform::AudioSource* source) {
    if (source != nullptr) platform::Object::Destroy(source);
}

int SoundPlayer::PlayingCount(const std::string& key) const {
    const auto it = _playingCount.find(key);
    return it == _playingCount.end() ? 0 : it->second;
}

// Counts the emitter under its id and tracks it weakly. The id must stay unchanged until
// RemovePlaying, which finds the count by it, and the source's loop flag must already be set,
// since it decides whether the emitter joins _sfxLoopings.
void SoundPlayer::AddPlaying(SoundObject* soundObject) {
    if (const auto it = _playingCount.find(soundObject->id); it != _playingCount.end()) {
        ++it->second;
    } else if (!_spareCounts.empty()) {
        auto node = std::move(_spareCounts.back());
        _spareCounts.pop_back();
        // An extracted map node may have its key changed, which an element still inside the map
        // may not; reinserting it needs no new node.
        node.key() = soundObject->id;
        node.mapped() = 1;
        _playingCount.insert(std::move(node));
    } else {
        _playingCount.emplace(soundObject->id, 1);
    }
    const auto track = [this, soundObject](std::map<SoundObject*, platform::WeakRef<SoundObject>>& list) {
        const platform::WeakRef<SoundObject> ref(soundObject);
        if (const auto it = list.find(soundObject); it != list.end()) {
            // An entry can outlive its emitter, and a new emitter may be created at the same
            // address, so the weak reference is renewed even when the key is already there.
            it->second = ref;
        } else if (!_spareEmitters.empty()) {
            auto node = std::move(_spareEmitters.back());
            _spareEmitters.pop_back();
            node.key() = soundObject;
            node.mapped() = ref;
            list.insert(std::move(node));
        } else {
            list.emplace(soundObject, ref);
        }
    };
    track(_sfxPlaying);
    if (soundObject->src != nullptr && soundObject->src->loop()) track(_sfxLoopings);
}

// Call once per AddPlaying: the count belongs to the key, not to the emitter, so an extra call
// would take away another emitter's place. With two playing, the first call leaves 1 and the
// second reaches 0 and moves the entry to the spares.
void SoundPlayer::RemovePlaying(SoundObject* soundObject) {
    auto it = _playingCount.find(soundObject->id);
    if (it != _playingCount.end() && --it->second <= 0) _spareCounts.push_back(_playingCount.extract(it));
    for (auto* list : {&_sfxPlaying, &_sfxLoopings}) {
        // Extracting a key that is not in the map gives an empty node, so an emitter that does not
        // loop is simply passed over in the second map.
        if (auto node = list->extract(soundObject)) {
            node.mapped().reset();  // a spare holds no emitter
            _spareEmitters.push_back(std::move(node));
        }
    }
}

bool SoundPlayer::IsPlayingBgm() const { return _bgm != nullptr && _bgm->isPlaying(); }

void SoundPlayer::StopBgm() {
    if (_bgm != nullptr) _bgm->Stop();
    // PlayBgmFadeInOut compares only this id and not whether music is playing, so a leftover id
    // would make it ignore a request for the same key after a stop.
    _playingBgmId.clear();
}

void SoundPlayer::PlayBgm(const std::string& key) {
    if (_bgm == nullptr) return;
    if (_bgm->isPlaying()) {
        // The same key continues without a restart only while it is really playing; a track that
        // has stopped starts again.
        if (_playingBgmId == key) return;
        _bgm->Stop();
    }
    _bgmClip = LoadClip(key);
    _bgm->clip(_bgmClip);
    _bgm->outputAudioMixerGroup(GetMixerGroup(key));
    const auto row = GetData(key);
    _bgm->volume(row ? row->volume : 1.0f);
    _bgm->Play();
    _playingBgmId = key;
}

namespace {

// A tween of a source's volume; it ends with the source.
platform::Tweener VolumeTween(platform::AudioSource* source, float end, float duration) {
    // The lambdas can run after the source is destroyed, so they hold it weakly: the getter then
    // gives 0 and the setter does nothing.
    platform::WeakRef<platform::AudioSource> s = source;
    return platform::TweenRegistry::To<float>([s] { return s ? s->volume() : 0.0f; },
                                              [s](float v) {
                                                  if (s) s->volume(v);
                                              },
                                              end, duration)
        .SetTarget(source);
}

}  // namespace

// Fades out what is playing, switches track in a callback, then fades in to full volume.
// _playingBgmId still names the old track until that callback runs.
void SoundPlayer::PlayBgmFadeInOut(const std::string& key, float outDuration, float inDuration) {
    if (_bgm == nullptr || _playingBgmId == key) return;
    // Fades carry the source as their target, so this finds an earlier fade or sequence and keeps
    // two from driving the same volume. A track switch still pending in that sequence is dropped
    // with it.
    platform::TweenRegistry::Kill(_bgm);
    platform::Sequence sequence = platform::TweenRegistry::NewSequence();
    sequence.SetTarget(_bgm);
    if (_bgm->isPlaying()) sequence.Append(VolumeTween(_bgm, 0.0f, outDuration).SetEase(platform::Ease::Linear));
    platform::WeakRef<SoundPlayer> self = this;
    sequence.AppendCallback([self, key] {
        if (!self) return;
        self->PlayBgm(key);
        // Has to follow PlayBgm, which sets the row's volume; otherwise the fade-in would not
        // begin from silence.
        self->_bgm->volume(0.0f);
    });
    sequence.Append(VolumeTween(_bgm, 1.0f, inDuration).SetEase(platform::Ease::Linear));
}

// The stop applies only to a fade out, so stopAfterOut has no effect when isIn is true.
void SoundPlayer::FadeBgm(bool isIn, float duration, bool stopAfterOut) {
    if (_bgm == nullptr) return;
    platform::TweenRegistry::Kill(_bgm);
    platform::WeakRef<SoundPlayer> self = this;
    VolumeTween(_bgm, isIn ? 1.0f : 0.0f, duration).OnComplete([self, isIn, stopAfterOut] {
        if (self && stopAfterOut && !isIn) self->StopBgm();
    });
}

platform::Routine SoundPlayer::FadeBgmPerFrame(bool isIn, float duration, bool stopAfterOut) {
    if (_bgm == nullptr) co_return;
    const float start = _bgm->volume();
    const float end = isIn ? 1.0f : 0.0f;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += platform::Time::deltaTime();
        // Interpolates from the volume at the start: from 0.8 to 0 over 2 seconds, 0.5 seconds
        // elapsed gives 0.6. The cap keeps a long last frame from overshooting the end.
        _bgm->volume(start + (end - start) * std::min(elapsed / duration, 1.0f));
        co_yield nullptr;
    }
    if (stopAfterOut && !isIn) {
        _bgm->Stop();
        _playingBgmId.clear();
    }
}

void SoundPlayer::SetSnapShot(const std::string& snapShotName, float adjustTime) {
    GetMixer(MIXER_MASTER).TransitionTo(snapShotName, adjustTime);
}

void SoundPlayer::SetSnapShot(const std::string& mixer, const std::string& snapShotName, float adjustTime) {
    GetMixer(mixer).TransitionTo(snapShotName, adjustTime);
}

// The pool is held weakly, so its owner must keep it alive; once it is destroyed the getter
// returns null.
void SoundPlayer::emitterPool(Pool* pool) { _pool = pool; }

Pool* SoundPlayer::emitterPool() const { return _pool.get(); }

// Ends a timed sound. The serial is the one of the play that started this wait, so a wait left
// over from an earlier play cannot return an emitter that has since been reused, and the weak
// reference covers an emitter destroyed in the meantime.
platform::Routine SoundPlayer::ReturnAfter(platform::WeakRef<SoundObject> emitter, unsigned serial, float seconds) {
    const platform::WaitForSeconds wait(seconds);  // a named local: a co_yield temporary is destroyed twice here
    co_yield wait;
    // A stop (or a new play of the same emitter) came first: that one returned it.
    if (emitter && emitter->counted_ && emitter->playSerial_ == serial) emitter->Return();
}

void SoundPlayer::LogE(const std::string& str) { platform::Debug::LogError(std::string(LOG_PREFIX) + " " + str); }
void SoundPlayer::LogI(const std::string& str) { platform::Debug::Log(std::string(LOG_PREFIX) + " " + str); }
void SoundPlayer::LogW(const std::string& str) { platform::Debug::LogWarning(std::string(LOG_PREFIX) + " " + str); }

}  // namespace Tessary
