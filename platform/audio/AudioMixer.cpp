/*
 * Builds a mixer's strips, exposed parameters and snapshots from JSON and works out the gain of a
 * strip. A strip's level is its fader, moved by snapshots, plus its exposed offset, set by
 * SetFloat; the two are stored apart so neither overwrites the other. TransitionTo records start
 * and target faders, and AudioSystem then calls Step each frame until the transition is over. Gain
 * reads the current levels on each call, so it follows both.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Resources.h"

namespace platform {

std::string AudioMixerGroup::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

// Decibels add up along the parents and are turned into a linear factor at the end: a strip at -20
// dB under a master at -20 dB gives -40 dB, a gain of 0.01. Each mixer further down the output
// chain multiplies in its own factor.
float AudioMixerGroup::Gain() const {
    float db = 0.0f;
    for (const AudioMixerGroup* g = this; g != nullptr; g = g->parent_) db += g->volumeDb_ + g->exposedDb_;
    float gain = std::pow(10.0f, db / 20.0f);
    // A mixer fed into itself would loop for ever; a handful of levels is all any set-up needs.
    const AudioMixerGroup* out = mixer_->outputGroup();
    for (int depth = 0; out != nullptr && depth < 8; ++depth) {
        float outDb = 0.0f;
        for (const AudioMixerGroup* g = out; g != nullptr; g = g->parent_) outDb += g->volumeDb_ + g->exposedDb_;
        gain *= std::pow(10.0f, outDb / 20.0f);
        out = out->mixer_->outputGroup();
    }
    return gain;
}

// AudioSystem holds a plain pointer to a mixer in transition, so it must be dropped before the
// mixer's memory goes.
AudioMixer::~AudioMixer() { AudioSystem::RemoveTransition(*this); }

// Strips come first, because exposed parameters and the starting snapshot refer to them. The old
// parameters are cleared along with the old strips, since they point into them.
void AudioMixer::FromJson(const nlohmann::ordered_json& json) {
    groups_.clear();
    snapshots_.clear();
    exposed_.clear();
    // Kept in locals: iterating items() of a temporary would read freed memory.
    const auto groups = json.value("groups", nlohmann::ordered_json::array());
    const auto exposed = json.value("exposed", nlohmann::ordered_json::object());
    const auto snapshots = json.value("snapshots", nlohmann::ordered_json::object());
    for (const auto& g : groups) {
        const std::string name = g.at("name").get<std::string>();
        // Only strips already built are found, so a parent has to be listed before its children;
        // otherwise the strip hangs under the first one.
        AudioMixerGroup* parent = FindGroupByName(g.value("parent", std::string()));
        if (parent == nullptr && !groups_.empty()) parent = groups_.front().get();
        groups_.push_back(std::make_unique<AudioMixerGroup>(*this, name, parent));
    }
    if (groups_.empty()) groups_.push_back(std::make_unique<AudioMixerGroup>(*this, "Master", nullptr));
    for (const auto& [param, group] : exposed.items()) {
        // A parameter that names an unknown strip is left out, and SetFloat then returns false for
        // it.
        if (AudioMixerGroup* g = FindGroupByName(group.get<std::string>())) exposed_.push_back({param, g, 0.0f});
    }
    for (const auto& [name, volumes] : snapshots.items()) {
        AudioMixerSnapshot snapshot{name, {}};
        for (const auto& [group, db] : volumes.items()) snapshot.volumesDb[group] = db.get<float>();
        snapshots_.push_back(std::move(snapshot));
    }
    output_ = json.value("output", std::string());
    outputMixer_ = nullptr;
    const std::string start = json.value("startSnapshot", std::string());
    const AudioMixerSnapshot* first = FindSnapshot(start);
    if (first == nullptr && !snapshots_.empty()) first = &snapshots_.front();
    // Zero seconds puts the faders in place at once, without a transition for AudioSystem to step.
    if (first != nullptr) TransitionTo(*first, 0.0f);
}

AudioMixerGroup* AudioMixer::FindGroupByName(std::string_view name) const {
    for (const auto& g : groups_) {
        if (g->name() == name) return g.get();
    }
    return nullptr;
}

// The match must start at a whole path part: "Sfx" finds "Master/Sfx" but not "Master/UiSfx".
// Results keep the order of the groups in the file.
std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> found;
    for (const auto& g : groups_) {
        const std::string path = g->path();
        if (subPath.empty()) {
            found.push_back(g.get());
        } else if (path.size() >= subPath.size() &&
                   path.compare(path.size() - subPath.size(), subPath.size(), subPath) == 0 &&
                   (path.size() == subPath.size() || path[path.size() - subPath.size() - 1] == '/')) {
            found.push_back(g.get());
        }
    }
    return found;
}

const AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    for (const auto& s : snapshots_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    for (auto& e : exposed_) {
        if (e.name == name) {
            // A NaN or infinity would spread through the sum in Gain, so it is refused and the old
            // value stays.
            if (!std::isfinite(value)) return false;
            e.value = value;
            e.group->exposedDb(value);
            return true;
        }
    }
    return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    for (const auto& e : exposed_) {
        if (e.name == name) {
            value = e.value;
            return true;
        }
    }
    return false;
}

// An offset of 0 dB leaves the strip where its snapshot puts it; the parameter stays exposed.
bool AudioMixer::ClearFloat(std::string_view name) { return SetFloat(name, 0.0f); }

// fromDb_ and toDb_ run parallel to groups_, index by index. Starting from the current faders lets
// a new transition take over halfway through another without a jump.
void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float seconds) {
    currentSnapshot_ = snapshot.name;
    fromDb_.clear();
    toDb_.clear();
    for (const auto& g : groups_) {
        fromDb_.push_back(g->volumeDb());
        const auto it = snapshot.volumesDb.find(g->name());
        toDb_.push_back(it == snapshot.volumesDb.end() ? 0.0f : it->second);
    }
    transitionLength_ = seconds > 0.0f ? seconds : 0.0f;
    transitionLeft_ = transitionLength_;
    if (transitionLeft_ <= 0.0f) {
        for (size_t i = 0; i < groups_.size(); ++i) groups_[i]->volumeDb(toDb_[i]);
    } else {
        AudioSystem::AddTransition(*this);
    }
}

// From 0 to -20 dB over 2 s, a first step of 0.5 s leaves 1.5 s, so t is 0.25 and the fader stands
// at -5 dB. Working from the recorded end points keeps rounding errors from piling up over many
// frames. The early return also guarantees that transitionLength_ is above 0 for the division.
void AudioMixer::Step(float seconds) {
    if (transitionLeft_ <= 0.0f) return;
    transitionLeft_ = std::max(0.0f, transitionLeft_ - std::max(0.0f, seconds));
    const float t = 1.0f - transitionLeft_ / transitionLength_;
    for (size_t i = 0; i < groups_.size() && i < toDb_.size(); ++i) {
        groups_[i]->volumeDb(fromDb_[i] + (toDb_[i] - fromDb_[i]) * t);
    }
}

AudioMixerGroup* AudioMixer::outputGroup() const {
    if (output_.empty()) return nullptr;
    // Kept once found (the registry frees both mixers together), so the frame does not look it up again.
    if (outputMixer_ == nullptr) outputMixer_ = Resources::Load<AudioMixer>(output_);
    // A mixer that names itself as output counts as having none. A failed lookup is not remembered
    // and is tried again on the next call.
    if (outputMixer_ == nullptr || outputMixer_ == this) return nullptr;
    return outputMixer_->masterGroup();
}

}  // namespace platform
