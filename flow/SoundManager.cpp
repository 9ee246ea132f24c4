/*
 * The game's access to the sound player: it finds the player among its children, hands it the
 * emitter pool and a sound-table binder, and passes on volume, mute, play and stop requests, which
 * do nothing without a player. Sound keys can also be chosen by world, by group or from a reward's
 * row. Awake must run before Initialize, and the pools must be built by then for the player to
 * receive its emitter pool. While enabled, it also listens for audio device changes.
 */
#include "flow/SoundManager.h"

#include "Tessary/Sound/SoundPlayer.h"
#include "flow/FlowNeighbours.h"
#include "flow/IRewardTable.h"
#include "flow/ISoundTable.h"
#include "flow/PoolManager.h"
#include "flow/SoundDataBinder.h"
#include "platform/storage/Preferences.h"

void SoundManager::Awake() {
    MonoSingletonDontDestory<SoundManager>::Awake();
    soundPlayer = GetComponentInChildren<Tessary::SoundPlayer>(true);
}

void SoundManager::OnEnable() {
    deviceHandler_ =
        platform::AudioSettings::AddConfigurationChanged([self = platform::WeakRef<SoundManager>(this)](bool changed) {
            if (self) self->OnAudioDeviceChanged(changed);
        });
}

void SoundManager::OnDisable() {
    platform::AudioSettings::RemoveConfigurationChanged(deviceHandler_);
    // The handle is forgotten, so a second OnDisable does not pass the old one again.
    deviceHandler_ = 0;
}

void SoundManager::Initialize() {
    if (soundPlayer == nullptr) return;
    // The pool is handed over before the player initialises. Without a valid PoolManager the
    // player still initialises, with no pool given here.
    if (PoolManager::IsValid()) soundPlayer->emitterPool(PoolManager::Instance()->SoundObject());
    soundPlayer->Initialize(std::make_shared<SoundDataBinder>());
    // The player applied what is stored; only a volume the player never chose gets its first-start value, so a
    // volume set in the settings survives a restart.
    platform::Preferences& prefs = platform::Preferences::Shared();
    // Each key is tested by itself: if only the music volume is stored, master and effects get
    // their defaults and the music volume stays. This must follow the player's Initialize, which
    // applies the stored values.
    if (!prefs.HasKey(Tessary::SoundPlayer::MASTER_VOLUME_KEY)) soundPlayer->volumeMaster(DEFAULT_MASTER_VOLUME);
    if (!prefs.HasKey(Tessary::SoundPlayer::BGM_VOLUME_KEY)) soundPlayer->volumeBgm(DEFAULT_BGM_VOLUME);
    if (!prefs.HasKey(Tessary::SoundPlayer::SFX_VOLUME_KEY)) soundPlayer->volumeSfx(DEFAULT_SFX_VOLUME);
}

void SoundManager::SetMasterVolume(float value) {
    if (soundPlayer != nullptr) soundPlayer->volumeMaster(value);
}
void SoundManager::SetBgmVolume(float value) {
    if (soundPlayer != nullptr) soundPlayer->volumeBgm(value);
}
void SoundManager::SetSfxVolume(float value) {
    if (soundPlayer != nullptr) soundPlayer->volumeSfx(value);
}
bool SoundManager::muteBgm() const { return soundPlayer != nullptr && soundPlayer->muteBgm(); }
void SoundManager::muteBgm(bool value) {
    if (soundPlayer != nullptr) soundPlayer->muteBgm(value);
}
bool SoundManager::muteSfx() const { return soundPlayer != nullptr && soundPlayer->muteSfx(); }
void SoundManager::muteSfx(bool value) {
    if (soundPlayer != nullptr) soundPlayer->muteSfx(value);
}
// Without a player the getter answers false and the setter does nothing, so toggling has no
// effect.
void SoundManager::ToggleMuteBgm() { muteBgm(!muteBgm()); }
void SoundManager::ToggleMuteSfx() { muteSfx(!muteSfx()); }

void SoundManager::PlayBgm(const std::string& key) {
    if (soundPlayer != nullptr) soundPlayer->PlayBgm(key);
}

// Without a table, or when the table has no key for the world, the current music is left as it is.
void SoundManager::PlayBgm(WorldType worldType) {
    const ISoundTable* table = FlowNeighbours::soundTable();
    const auto key = table != nullptr ? table->GetEventBgmKey(worldType) : std::nullopt;
    if (key) PlayBgm(*key);
}

void SoundManager::StopBgm() {
    if (soundPlayer != nullptr) soundPlayer->StopBgm();
}

// The float literal selects the delay overload; a plain 0 would not compile, being equally
// convertible to float and bool.
void SoundManager::PlaySfx(const std::string& key) { PlaySfx(key, 0.0f); }

// Plays once and does not hand back the emitter, so a sound that must be stopped later needs an
// overload with the loop argument.
void SoundManager::PlaySfx(const std::string& key, float delay) {
    if (soundPlayer != nullptr) soundPlayer->PlaySfx(key, false, delay);
}

Tessary::SoundObject* SoundManager::PlaySfx(const std::string& key, bool loop) {
    return soundPlayer != nullptr ? soundPlayer->PlaySfx(key, loop, 0.0f) : nullptr;
}

Tessary::SoundObject* SoundManager::PlaySfx(const std::string& key, const platform::Vector3& position, bool loop) {
    return soundPlayer != nullptr ? soundPlayer->PlaySfx(key, position, loop, 0.0f) : nullptr;
}

void SoundManager::StopSfx(Tessary::SoundObject* soundObject) {
    if (soundPlayer != nullptr) soundPlayer->StopLoop(soundObject);
}

void SoundManager::StopSfx(Tessary::SoundObject* soundObject, unsigned playSerial) {
    if (soundPlayer != nullptr) soundPlayer->StopLoop(soundObject, playSerial);
}

// The table picks the key anew on each call; no table or a null pick plays nothing.
void SoundManager::PlaySfxInGroup(const std::string& groupName) {
    const ISoundTable* table = FlowNeighbours::soundTable();
    const std::string* key = table != nullptr ? table->GetRandInGroup(groupName) : nullptr;
    if (key != nullptr) PlaySfx(*key);
}

// Same pick as the overload above, but played once at the position, and the emitter is not handed
// back.
void SoundManager::PlaySfxInGroup(const std::string& groupName, const platform::Vector3& position) {
    const ISoundTable* table = FlowNeighbours::soundTable();
    const std::string* key = table != nullptr ? table->GetRandInGroup(groupName) : nullptr;
    if (key != nullptr) (void)PlaySfx(*key, position, false);
}

void SoundManager::SetSnapShot(const std::string& snapshotName) {
    if (soundPlayer != nullptr) soundPlayer->SetSnapShot(snapshotName, 0.0f);
}

void SoundManager::SetSnapShot(const std::string& mixerName, const std::string& snapshotName) {
    if (soundPlayer != nullptr) soundPlayer->SetSnapShot(mixerName, snapshotName, 0.0f);
}

// Chooses by the row's reward type and, for types 2 and 3 only, by the target key as well. Type 3
// with "PickAxe" gives the hammer sound, while type 3 with an unlisted target gives the common
// one. A missing table, a missing row or an unlisted type gives no key.
std::optional<std::string> SoundManager::GetRewardSfxKey(const std::string& rewardKey) {
    const IRewardTable* table = FlowNeighbours::rewardTable();
    const auto row = table != nullptr ? table->Get(rewardKey) : std::nullopt;
    if (!row) return std::nullopt;
    // The type is compared as a bare number, so these cases must stay in step with the numbering
    // used by the reward table.
    switch (row->rewardType) {
        case 2:  // Bigset
            if (row->targetKey == "Gold") return "Sound_Sfx_Reward_Gold";
            if (row->targetKey == "Money") return "Sound_Sfx_Reward_Money";
            return "Sound_Sfx_Reward_Common";
        case 3:  // Asset
            if (row->targetKey == "Gem") return "Sound_Sfx_Reward_Gem";
            if (row->targetKey == "GoldHammer" || row->targetKey == "PickAxe") return "Sound_Sfx_Reward_Hammer";
            return "Sound_Sfx_Reward_Common";
        case 0:  // Manager
        case 1:  // Gacha
        case 4:  // ETC
        case 5:  // Pet
        case 6:  // DinamicPet
            return "Sound_Sfx_Reward_Common";
        default:  // Dynamic and later kinds make no sound
            return std::nullopt;
    }
}

void SoundManager::PlayRewardSfx(const std::string& rewardKey) {
    if (const auto key = GetRewardSfxKey(rewardKey)) PlaySfx(*key);
}

// Only the reset depends on the flag; the music is started again in either case. The reset comes
// first so that the music starts after the audio configuration has been applied.
void SoundManager::OnAudioDeviceChanged(bool deviceWasChanged) {
    if (deviceWasChanged) platform::AudioSettings::Reset(platform::AudioSettings::GetConfiguration());
    // Goes through the singleton and not this object, so without an instance the music is not
    // restarted.
    SoundManager* manager = Instance();
    if (manager == nullptr || manager->soundPlayer == nullptr) return;
    Tessary::SoundPlayer* player = manager->soundPlayer.get();
    // Kept as a local copy, so the key does not change while PlayBgm updates the player.
    const std::string playing = player->playingBgmId();
    // Muted music is not restarted, and an empty id leaves nothing to restart.
    if (!player->muteBgm() && !playing.empty()) player->PlayBgm(playing);
}
