#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/AnimationState.h"

namespace platform {

// Plays authored clips on its object, one at a time. Every animation that is enabled on an active object and
// plays steps once per frame at the engine's Animation stage, in the order animations woke: the playing state's
// time runs by the frame's scaled time times the state's speed and the object is posed there. A step that moves
// forwards raises the clip's events from where the last one left off (the first after Play from its starting
// time, included) up to its new time, on the object by name, after every animation of the frame has stepped; a
// step that does not move raises nothing. A looping clip wraps round (its events once a lap); one that does not
// loop stops at its end, posed at the end, and its time goes back to 0 so that the next Play starts it over.
class Animation : public Component {
public:
    static constexpr bool COPYABLE = true;

    Animation() : Component(false) {}
    // A copy has the same clips and current clip, nothing playing, every time at 0 and speed at 1.
    Animation(const Animation& other);

    // Adds a clip under its own name, or replaces the clip of that name (its state keeps its time and speed).
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    std::shared_ptr<const AnimationClip> GetClip(std::string_view name) const;
    size_t GetClipCount() const { return states_.size(); }

    // The current clip, the one Play() plays; a clip the component lacks is added. Null leaves none current.
    const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
    void clip(std::shared_ptr<const AnimationClip> value);

    // The state of a clip by name; null when the component has no clip of that name.
    AnimationState* state(std::string_view name);
    const AnimationState* state(std::string_view name) const;
    // The state of the current clip; null without one.
    AnimationState* currentState();

    // Plays the current clip (or the named one) from its state's time, stopping any other; false when there is
    // no such clip.
    bool Play();
    bool Play(std::string_view name);
    // Stops playing and puts every state's time back to 0; the pose stays as it is.
    void Stop();
    // Poses the object at the time of the playing state (else the current clip's) without advancing anything.
    void Sample();

    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

protected:
    void Awake() override;

private:
    friend class AnimationSystem;

    struct Raised {
        const AnimationClip::Event* event;
        std::shared_ptr<const AnimationClip> clip;  // keeps the event alive until it is raised
    };
    // One frame of `deltaTime` seconds of the playing state; the events crossed are collected for the caller.
    void Advance(float deltaTime, std::vector<Raised>& events);
    AnimationState* playingState();
    // The events of `clip` in (from, to], or [from, to] with includeFrom, played forwards; a looping clip's
    // events count once per lap.
    static void CollectCrossed(const std::shared_ptr<const AnimationClip>& clip, float from, float to,
                               bool includeFrom, std::vector<Raised>& out);

    std::vector<std::unique_ptr<AnimationState>> states_;  // in the order added
    std::shared_ptr<const AnimationClip> clip_;
};

}  // namespace platform
