#pragma once

#include <memory>
#include <string>

#include "platform/render/AnimationClip.h"

namespace platform {

// The playback of one clip of an Animation: its position in seconds (it keeps growing round a looping clip) and
// its speed. Setting the time moves the position at once; it poses and raises nothing by itself.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const AnimationClip> clip) : clip_(std::move(clip)) {}

    const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
    const std::string& name() const { return clip_->name(); }
    float length() const { return clip_->length(); }
    float time() const { return time_; }
    void time(float value) { time_ = value; }
    float speed() const { return speed_; }
    void speed(float value) { speed_ = value; }
    // The time over the length (0 for a clip of no length).
    float normalizedTime() const { return clip_->length() > 0.0f ? time_ / clip_->length() : 0.0f; }
    bool isPlaying() const { return playing_; }

private:
    friend class Animation;

    // Back to the start, not playing.
    void Rewind() {
        playing_ = false;
        fromStart_ = false;
        time_ = 0.0f;
        raisedTo_ = 0.0f;
    }

    std::shared_ptr<const AnimationClip> clip_;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    bool playing_ = false;
    bool fromStart_ = false;  // the first step after Play also raises the events at its starting time
    float raisedTo_ = 0.0f;   // the events up to here were raised
};

}  // namespace platform
