/*
 * Ties one sound at a time to an object's enable and disable. Starting a sound first stops the one
 * still held, and the emitter's serial is kept beside the reference so that a stop names that very
 * playback. An enable sound may wait in a coroutine, which disabling cancels.
 */
#include "ui/PlaySfx.h"

#include "Tessary/Sound/SoundObject.h"
#include "flow/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/YieldInstruction.h"

void PlaySfx::OnEnable() {
    if (sfxIdOnEnable.empty()) return;
    if (delay > 0.0f) {
        StopDelay();
        delayCo = StartCoroutine(PlayAfter(delay));
    } else {
        Play(sfxIdOnEnable);
    }
}

void PlaySfx::OnDisable() {
    StopDelay();
    if (!sfxIdOnDisable.empty()) Play(sfxIdOnDisable);
    // A one-shot is only let go of here and may play out; a loop has no end of its own and is
    // stopped.
    if (loop) RemoveSound();
    _soundObj = nullptr;
}

platform::Routine PlaySfx::PlayAfter(float seconds) {
    const platform::WaitForSeconds wait(seconds);
    co_yield wait;
    Play(sfxIdOnEnable);
}

void PlaySfx::StopDelay() {
    if (delayCo) StopCoroutine(delayCo);
    delayCo = {};
}

void PlaySfx::Play(const std::string& id) {
    SoundManager* sound = SoundManager::IsValid() ? SoundManager::Instance() : nullptr;
    if (sound == nullptr) return;
    RemoveSound();
    Tessary::SoundObject* started =
        Is3D ? sound->PlaySfx(id, transform()->position(), loop) : sound->PlaySfx(id, loop);
    _soundObj = started;
    soundSerial_ = started != nullptr ? started->playSerial() : 0;
}

void PlaySfx::RemoveSound() {
    if (!_soundObj) {
        _soundObj = nullptr;
        return;
    }
    if (SoundManager::IsValid()) SoundManager::Instance()->StopSfx(_soundObj.get(), soundSerial_);
    _soundObj = nullptr;
}
