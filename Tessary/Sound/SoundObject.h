#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace platform {
class AudioSource;
class Transform;
}  // namespace platform

namespace Tessary {

class SoundPlayer;

// A pooled emitter for effects that loop, wait, sit at a position or are counted against their key's overlap
// limit. It is counted from Play until it goes back to the pool, once, whichever of its timed end or a stop comes
// first.
class SoundObject : public platform::Component {
public:
    static constexpr const char* TEMPLATE_NAME = "SoundObject";

    SoundObject() : platform::Component(false) {}

    std::string id;
    platform::AudioSource* src = nullptr;
    SoundPlayer* soundPlayer = nullptr;

    // An emitter from the player's pool (a plain object when the player has none) under `holder`, set up for `id`.
    static SoundObject* Spawn(const platform::Vector3& pos, SoundPlayer* soundPlayer, const std::string& id,
                              bool doLoop, platform::Transform* holder);
    void Init(const platform::Vector3& pos, SoundPlayer* soundPlayer, const std::string& id, bool doLoop);
    platform::AudioSource* InitSource(const std::string& id, bool doLoop);
    void Play(float volume, float delay);
    // Stops at once: out of the count and back to the pool.
    void OnExit();

    bool isCounted() const { return counted_; }
    unsigned playSerial() const { return playSerial_; }

protected:
    void Awake() override;

private:
    friend class SoundPlayer;
    void Return();
    bool counted_ = false;
    bool pooled_ = false;
    unsigned playSerial_ = 0;
};

}  // namespace Tessary
