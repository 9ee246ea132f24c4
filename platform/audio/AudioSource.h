#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"

namespace platform {

class AudioClip;
class AudioMixerGroup;

// A sound emitter on a scene object: one clip played (looping or not, at once or after a delay) and any number
// of one-shots mixed over it. Playback runs on real time and is advanced by AudioSystem once a frame; a source
// whose object is deactivated or destroyed stops. Volume 0..1, `mute` silences it without stopping it.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClip* clip() const { return clip_; }
    void clip(const AudioClip* value) { clip_ = value; }
    bool loop() const { return loop_; }
    void loop(bool value) { loop_ = value; }
    bool mute() const { return mute_; }
    void mute(bool value) { mute_ = value; }
    float volume() const { return volume_; }
    void volume(float value);
    AudioMixerGroup* outputAudioMixerGroup() const { return output_; }
    void outputAudioMixerGroup(AudioMixerGroup* group) { output_ = group; }
    // 0 plays flat (2D), 1 fully placed in the world; the desktop backend plays both flat.
    float spatialBlend() const { return spatialBlend_; }
    void spatialBlend(float value) { spatialBlend_ = value; }
    bool spatialize() const { return spatialize_; }
    void spatialize(bool value) { spatialize_ = value; }

    // Starts the clip from its beginning (a playing clip starts over).
    void Play();
    void PlayDelayed(float seconds);
    void Stop();
    // Mixes `clip` once over whatever plays, scaled by `volumeScale`; Stop cuts these too.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);
    // The main clip plays (or waits out its delay).
    bool isPlaying() const { return playing_; }
    // Seconds into the main clip.
    float time() const { return static_cast<float>(position_); }
    size_t oneShotCount() const { return oneShots_.size(); }

    // What a backend plays of this source: the main clip and the one-shots, each a voice with its own id.
    struct Voice {
        uint64_t id;
        const AudioClip* clip;
        double position;  // seconds into the clip
        float volume;     // the source's volume times the one-shot's scale
        bool loop;
    };
    void CollectVoices(std::vector<Voice>& out) const;
    // Advances playback by `seconds` of real time (AudioSystem).
    void Advance(double seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        uint64_t id;
        const AudioClip* clip;
        float scale;
        double position;
    };
    const AudioClip* clip_ = nullptr;
    AudioMixerGroup* output_ = nullptr;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1.0f;
    float spatialBlend_ = 0.0f;
    bool spatialize_ = false;
    bool playing_ = false;
    double delay_ = 0.0;
    double position_ = 0.0;
    uint64_t voiceId_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace platform
