#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioMixerSnapshot.h"
#include "platform/engine/SettingsAsset.h"

namespace platform {

// A mixer asset, data/<path>.json (Resources::Load<AudioMixer>("Sound/Mixers/Master")):
//   {"groups": [{"name": "Master"}, {"name": "Sfx", "parent": "Master"}],   first is the master strip
//    "exposed": {"SfxVol": "Sfx"},                                         parameter -> strip
//    "snapshots": {"Unpaused": {}, "Paused": {"Master": -20}},             strip -> dB
//    "startSnapshot": "Unpaused",                                          else the first snapshot
//    "output": "Sound/Mixers/Master"}                                      the mixer whose master strip it feeds
// Exposed parameters add to their strip's snapshot position, so a volume setting and a snapshot both count.
// Snapshot transitions move the faders linearly in decibels over real time; AudioSystem steps them.
class AudioMixer : public SettingsAsset {
public:
    AudioMixer() = default;
    ~AudioMixer() override;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    void FromJson(const nlohmann::ordered_json& json) override;

    AudioMixerGroup* masterGroup() const { return groups_.empty() ? nullptr : groups_.front().get(); }
    // Strips whose path ends with `subPath` ("Sfx" matches "Master/Sfx"); "" or "Master" matches all below.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
    const AudioMixerSnapshot* FindSnapshot(std::string_view name) const;

    // Exposed parameters; false for a name the mixer does not expose.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    bool ClearFloat(std::string_view name);

    // Moves the faders to the snapshot over `seconds` (at once when 0 or less). A second transition replaces a
    // running one, starting from where the faders are.
    void TransitionTo(const AudioMixerSnapshot& snapshot, float seconds);
    const std::string& currentSnapshot() const { return currentSnapshot_; }
    bool inTransition() const { return transitionLeft_ > 0.0f; }
    // Advances a running transition by `seconds` of real time.
    void Step(float seconds);

    // The strip this mixer's master strip feeds, or none.
    AudioMixerGroup* outputGroup() const;

private:
    struct Exposed {
        std::string name;
        AudioMixerGroup* group;
        float value = 0.0f;
    };
    AudioMixerGroup* FindGroupByName(std::string_view name) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<AudioMixerSnapshot> snapshots_;
    std::vector<Exposed> exposed_;
    std::string output_;
    mutable AudioMixer* outputMixer_ = nullptr;
    std::string currentSnapshot_;
    std::vector<float> fromDb_;
    std::vector<float> toDb_;
    float transitionLength_ = 0.0f;
    float transitionLeft_ = 0.0f;
};

}  // namespace platform
