#include "Tessary/Sound/SoundObject.h"

#include "Tessary/Pool/Pool.h"
#include "Tessary/Sound/SoundPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Tessary {

void SoundObject::Awake() {
    src = GetComponent<platform::AudioSource>();
    if (src == nullptr) src = gameObject()->AddComponent<platform::AudioSource>();
}

SoundObject* SoundObject::Spawn(const platform::Vector3& pos, SoundPlayer* soundPlayer, const std::string& id,
                                bool doLoop, platform::Transform* holder) {
    if (soundPlayer == nullptr) return nullptr;
    SoundObject* emitter = nullptr;
    bool pooled = false;
    if (Pool* pool = soundPlayer->emitterPool(); pool != nullptr && pool->IsContains(TEMPLATE_NAME)) {
        emitter = pool->Spawn<SoundObject>(TEMPLATE_NAME, holder);
        pooled = true;
    } else {
        platform::GameObject* object = platform::GameObject::Create(TEMPLATE_NAME);
        object->transform()->SetParent(holder, false);
        emitter = object->AddComponent<SoundObject>();
    }
    if (emitter == nullptr) return nullptr;
    emitter->pooled_ = pooled;
    emitter->Init(pos, soundPlayer, id, doLoop);
    return emitter;
}

void SoundObject::Init(const platform::Vector3& pos, SoundPlayer* player, const std::string& key, bool doLoop) {
    transform()->localPosition(pos);
    id = key;
    soundPlayer = player;
    InitSource(key, doLoop);
}

platform::AudioSource* SoundObject::InitSource(const std::string& key, bool doLoop) {
    if (src == nullptr) return nullptr;
    src->clip(soundPlayer->LoadClip(key));
    src->outputAudioMixerGroup(soundPlayer->GetMixerGroup(key));
    src->loop(doLoop);
    // A pooled emitter may carry the mute of an earlier time; it takes the effects' mute as it is now.
    src->mute(soundPlayer->sfxSource() != nullptr ? soundPlayer->sfxSource()->mute() : soundPlayer->muteSfx());
    const bool placed = soundPlayer->soundData() != nullptr && soundPlayer->soundData()->Has3dSound(key);
    src->spatialize(placed);
    src->spatialBlend(placed ? 1.0f : 0.0f);
    return src;
}

void SoundObject::Play(float volume, float delay) {
    if (counted_) Return();  // a reused emitter leaves its earlier count first
    ++playSerial_;
    counted_ = true;
    soundPlayer->AddPlaying(this);
    if (src == nullptr) return;
    src->volume(volume);
    if (delay > 0.0f) {
        src->PlayDelayed(delay);
    } else {
        src->Play();
    }
    if (!src->loop()) {
        // On the player, so it runs even while the emitter is inactive.
        const float length = src->clip() != nullptr ? src->clip()->length() : 0.0f;
        (void)soundPlayer->StartCoroutine(SoundPlayer::ReturnAfter(platform::WeakRef<SoundObject>(this), playSerial_,
                                                             length + std::max(0.0f, delay)));
    }
}

void SoundObject::OnExit() {
    if (counted_) Return();
}

void SoundObject::Return() {
    counted_ = false;
    if (src != nullptr) src->Stop();
    if (soundPlayer != nullptr) soundPlayer->RemovePlaying(this);
    if (pooled_ && soundPlayer != nullptr && soundPlayer->emitterPool() != nullptr) {
        soundPlayer->emitterPool()->Despawn(this);
    } else {
        platform::Object::Destroy(gameObject());
    }
}

}  // namespace Tessary
