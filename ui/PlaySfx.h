#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"

namespace Tessary {
class SoundObject;
}

// Plays a sound when its object is enabled and another when it is disabled, as set on the object.
class PlaySfx : public platform::Component {
public:
    PlaySfx() : platform::Component(false) {}

    bool Is3D = false;
    bool loop = false;
    float delay = 0.0f;
    std::string sfxIdOnEnable;
    std::string sfxIdOnDisable;
    platform::Coroutine delayCo;
    // Weak: an unpooled emitter is destroyed once it has played.
    platform::WeakRef<Tessary::SoundObject> _soundObj;

    void Play(const std::string& id);
    void RemoveSound();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine PlayAfter(float seconds);
    void StopDelay();
    // The serial of the sound `_soundObj` was handed out for: the emitter may since have gone back to the pool by
    // itself and play another sound.
    unsigned soundSerial_ = 0;
};
