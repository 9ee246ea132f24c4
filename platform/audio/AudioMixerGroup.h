#pragma once

#include <string>

namespace platform {

class AudioMixer;

// One channel strip of a mixer: its name, its parent strip (none for the mixer's master strip) and its fader in
// decibels, which snapshots move and an exposed parameter offsets.
class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
        : mixer_(&mixer), name_(std::move(name)), parent_(parent) {}

    AudioMixer& audioMixer() const { return *mixer_; }
    const std::string& name() const { return name_; }
    AudioMixerGroup* parent() const { return parent_; }
    // "Master/Sfx/Ui": the strip's place in its mixer.
    std::string path() const;

    float volumeDb() const { return volumeDb_; }
    void volumeDb(float value) { volumeDb_ = value; }
    float exposedDb() const { return exposedDb_; }
    void exposedDb(float value) { exposedDb_ = value; }

    // The linear gain a sound routed here gets: this strip's and its parents' decibels, then those of the strip
    // the mixer itself sends to.
    float Gain() const;

private:
    AudioMixer* mixer_;
    std::string name_;
    AudioMixerGroup* parent_;
    float volumeDb_ = 0.0f;
    float exposedDb_ = 0.0f;
};

}  // namespace platform
