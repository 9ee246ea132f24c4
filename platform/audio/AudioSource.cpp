/*
 * Keeps the playback state of one source: a main clip with an optional delay, and a list of
 * one-shots. Playing registers the source with AudioSystem, which each frame calls Advance and
 * then CollectVoices. Clips are held by plain pointer and must outlive their playback.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"

namespace platform {

AudioSource::AudioSource() : Component(false) {}

AudioSource::~AudioSource() { AudioSystem::Unregister(*this); }

// Clamped to 0..1; a NaN or infinity leaves the old volume.
void AudioSource::volume(float value) { volume_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : volume_; }

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float seconds) {
    if (!isActiveAndEnabled()) return;  // an inactive source plays nothing, as players expect
    AudioSystem::Register(*this);
    playing_ = true;
    delay_ = std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
    position_ = 0.0;
    // A fresh id on each start makes a replay a new voice to the backend, even when the same clip
    // was still playing.
    voiceId_ = AudioSystem::NextVoiceId();
}

void AudioSource::Stop() {
    playing_ = false;
    delay_ = 0.0;
    position_ = 0.0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (clip == nullptr || !isActiveAndEnabled()) return;
    AudioSystem::Register(*this);
    oneShots_.push_back({AudioSystem::NextVoiceId(), clip, std::isfinite(volumeScale) ? volumeScale : 1.0f, 0.0});
}

// A source waiting out its delay gives no main voice, though its one-shots still sound. Mute is
// not applied here but in AudioSystem::Step.
void AudioSource::CollectVoices(std::vector<Voice>& out) const {
    if (playing_ && delay_ <= 0.0 && clip_ != nullptr) out.push_back({voiceId_, clip_, position_, volume_, loop_});
    for (const OneShot& o : oneShots_) out.push_back({o.id, o.clip, o.position, volume_ * o.scale, false});
}

// Time left over after the delay goes to the clip: with 0.3 s of delay and a step of 0.5 s,
// playback stands at 0.2 s.
void AudioSource::Advance(double seconds) {
    if (playing_) {
        double left = seconds;
        if (delay_ > 0.0) {
            const double used = std::min(delay_, left);
            delay_ -= used;
            left -= used;
        }
        if (delay_ <= 0.0) {
            const double length = clip_ != nullptr ? clip_->length() : 0.0;
            position_ += left;
            if (length <= 0.0) {
                playing_ = false;  // nothing to play ends at once
                position_ = 0.0;
            } else if (position_ >= length) {
                if (loop_) {
                    // Keeps the overshoot, even across several rounds: 5 s into a 2 s loop becomes
                    // 1 s.
                    position_ = std::fmod(position_, length);
                } else {
                    playing_ = false;
                    position_ = 0.0;
                }
            }
        }
    }
    for (OneShot& o : oneShots_) o.position += seconds;
    std::erase_if(oneShots_, [](const OneShot& o) { return o.position >= o.clip->length(); });
}

void AudioSource::OnEnable() { AudioSystem::Register(*this); }

void AudioSource::OnDisable() { Stop(); }

}  // namespace platform
