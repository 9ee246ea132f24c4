/*
 * Advances the playing clip of each enrolled animation, poses its object and sends the clip's
 * events. Awake enrols an animation with a shared roll; Step then calls Advance on the enabled
 * ones, which moves the state's time and gathers events through CollectCrossed. Messages go out in
 * a second loop, so handlers run when no animation is halfway through its step. At most one state
 * plays at a time: Play rewinds the others, and playingState relies on that.
 */
#include "platform/render/Animation.h"

#include <algorithm>
#include <any>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StageRoll.h"
#include "platform/engine/Time.h"
#include "platform/engine/WeakRef.h"

namespace platform {

// Steps every playing animation of the current engine at the Animation stage and raises the events crossed after
// the pass.
class AnimationSystem {
public:
    static void Enrol(Animation& animation) { roll().Enrol(animation); }

private:
    static StageRoll<Animation>& roll() {
        static StageRoll<Animation> r(FrameStage::Animation, "Animations", &AnimationSystem::Step);
        return r;
    }

    static void Step() {
        struct Pending {
            WeakRef<Animation> animation;
            Animation::Raised raised;
        };
        std::vector<Pending> pending;
        std::vector<Animation::Raised> crossed;
        const StageRoll<Animation>::Snapshot snapshot(roll());
        for (const WeakRef<Animation>& ref : snapshot) {
            Animation* animation = ref.get();
            if (!animation || !animation->isActiveAndEnabled()) continue;
            crossed.clear();
            animation->Advance(Time::deltaTime(), crossed);
            for (Animation::Raised& r : crossed) pending.push_back({ref, std::move(r)});
        }
        // An earlier handler may have destroyed this animation, so the weak handle is looked up
        // again. One merely disabled since its step still sends its events.
        for (const Pending& p : pending) {
            Animation* animation = p.animation.get();
            if (!animation) continue;
            const AnimationClip::Event& e = *p.raised.event;
            const std::any value = e.stringParameter.empty() ? std::any{} : std::any(e.stringParameter);
            animation->gameObject()->SendMessage(e.functionName, value, e.requireReceiver);
        }
    }
};

void Animation::CollectCrossed(const std::shared_ptr<const AnimationClip>& clip, float from, float to,
                               bool includeFrom, std::vector<Raised>& out) {
    const std::vector<AnimationClip::Event>& events = clip->events();
    if (events.empty() || to <= from) return;
    // Leaving out the start keeps back-to-back steps from raising an event twice: with steps 0 to
    // 0.5 and 0.5 to 1, an event at 0.5 belongs to the first.
    auto inside = [&](float t) { return (t > from || (includeFrom && t >= from)) && t <= to; };
    const float length = clip->length();
    if (!clip->loop() || length <= 0.0f) {
        for (const AnimationClip::Event& e : events) {
            if (inside(e.time)) out.push_back({&e, clip});
        }
        return;
    }
    // Bounds are in unwrapped time. With length 2, an event at 0.5 and a step from 1.8 to 4.6,
    // laps 0 to 2 offer 0.5, 2.5 and 4.5, and the last two are raised.
    const double firstLap = std::floor(from / length);
    const double lastLap = std::floor(to / length);
    for (double lap = firstLap; lap <= lastLap; lap += 1.0) {
        const double base = lap * length;
        for (const AnimationClip::Event& e : events) {
            if (inside(static_cast<float>(base + e.time))) out.push_back({&e, clip});
        }
    }
}

Animation::Animation(const Animation& other) : Component(other), clip_(other.clip_) {
    states_.reserve(other.states_.size());
    // Clips are shared with the source but the states are new, so playing one component does not
    // move the other.
    for (const auto& s : other.states_) states_.push_back(std::make_unique<AnimationState>(s->clip_));
}

void Animation::Awake() { AnimationSystem::Enrol(*this); }

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    if (AnimationState* existing = state(clip->name())) {
        // Must come before the state's clip is overwritten, since it compares with the old one.
        // The state object itself stays, so pointers got from state() remain good.
        if (clip_ == existing->clip_) clip_ = clip;
        existing->clip_ = std::move(clip);
        return;
    }
    states_.push_back(std::make_unique<AnimationState>(std::move(clip)));
}

std::shared_ptr<const AnimationClip> Animation::GetClip(std::string_view name) const {
    const AnimationState* s = state(name);
    return s ? s->clip_ : nullptr;
}

void Animation::clip(std::shared_ptr<const AnimationClip> value) {
    if (value) {
        const AnimationState* s = state(value->name());
        // A different clip under a known name replaces that state's clip.
        if (!s || s->clip_ != value) AddClip(value);
    }
    clip_ = std::move(value);
}

AnimationState* Animation::state(std::string_view name) {
    for (const auto& s : states_) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

const AnimationState* Animation::state(std::string_view name) const {
    for (const auto& s : states_) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

AnimationState* Animation::currentState() { return clip_ ? state(clip_->name()) : nullptr; }

AnimationState* Animation::playingState() {
    for (const auto& s : states_) {
        if (s->playing_) return s.get();
    }
    return nullptr;
}

bool Animation::Play() {
    if (!clip_) return false;
    return Play(clip_->name());
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = state(name);
    if (!target) {
        Debug::LogWarning(fmt::format("The animation state {} could not be played because it couldn't be found!", name),
                          this);
        return false;
    }
    for (const auto& s : states_) {
        if (s.get() != target && s->playing_) s->Rewind();
    }
    // The target keeps its time: started at 1.5 in a 3-second clip, the first forward step raises
    // an event at 1.5 and skips earlier ones.
    target->playing_ = true;
    target->fromStart_ = true;
    target->raisedTo_ = target->time_;
    return true;
}

void Animation::Stop() {
    for (const auto& s : states_) s->Rewind();
}

void Animation::Sample() {
    AnimationState* s = playingState();
    if (!s) s = currentState();
    if (s) s->clip_->SampleAnimation(*gameObject(), s->time_);
}

bool Animation::isPlaying() const {
    for (const auto& s : states_) {
        if (s->playing_) return true;
    }
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = state(name);
    return s && s->playing_;
}

void Animation::Advance(float deltaTime, std::vector<Raised>& events) {
    AnimationState* s = playingState();
    if (!s) return;
    const std::shared_ptr<const AnimationClip> clip = s->clip_;
    const float length = clip->length();
    const bool looping = clip->loop() && length > 0.0f;
    const float step = deltaTime * s->speed_;
    const float from = s->time_;
    const float to = from + step;
    // Going backwards, a clip ends at 0 instead of at its length. With length 1, a step from 0.9
    // to 1.1 ends with the pose and events held at 1, and one from 0.1 to -0.1 is posed at 0.
    const bool ended = !looping && (s->speed_ >= 0.0f ? to >= length : to <= 0.0f);
    const float end = ended ? (s->speed_ >= 0.0f ? length : 0.0f) : to;
    if (step > 0.0f) {
        // From where the last step left off: a position moved forwards in between (a player driving the time)
        // loses no event, one moved back a little raises none twice.
        CollectCrossed(clip, s->raisedTo_, end, s->fromStart_, events);
        s->raisedTo_ = std::max(s->raisedTo_, end);
        // Cleared only by a step that moves, so an animation started while time stands still can
        // raise the event at its starting point later.
        s->fromStart_ = false;
    } else if (step == 0.0f) {
        // Held (time scale 0, speed 0): nothing is crossed, and a position moved meanwhile is taken as it is.
        s->raisedTo_ = from;
    } else {
        // The mark follows the time back without raising anything. After a turn at 0.4, playing
        // forwards raises an event at 0.6 again, but not one at exactly 0.4.
        s->raisedTo_ = end;
        s->fromStart_ = false;
    }
    clip->SampleAnimation(*gameObject(), end);
    if (ended) {
        s->Rewind();
    } else {
        // A looping state's time is stored unwrapped, because CollectCrossed counts laps from it;
        // SampleAnimation does the wrapping.
        s->time_ = to;
    }
}

}  // namespace platform
