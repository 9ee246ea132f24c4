/*
 * Runs the animators' state machines and delivers what their steps produce. Awake enrols an
 * animator with the system, whose Step first calls Advance on the active ones, only collecting
 * clip events and clip ends, then sends the events and after them the ends. Advance tries the
 * transitions, moves the time of the current state (and of the next one while a transition runs)
 * and poses the object. Triggers and bools are read there, so setting one acts at the animator's
 * next step. States are held as indices into the controller, so a new controller resets them.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <any>
#include <array>
#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StageRoll.h"
#include "platform/engine/Time.h"
#include "platform/engine/WeakRef.h"

namespace platform {

// Steps every animator of the current engine at the Animation stage and raises the clip ends after the pass.
class AnimatorSystem {
public:
    static void Enrol(Animator& animator) { roll().Enrol(animator); }

private:
    static StageRoll<Animator>& roll() {
        static StageRoll<Animator> r(FrameStage::Animation, "Animators", &AnimatorSystem::Step);
        return r;
    }

    // Nothing is sent while animators are still advancing, so a handler that plays a state or
    // destroys an object cannot disturb the pass. Weak references are looked up again before each
    // use for the same reason.
    static void Step() {
        struct Raised {
            WeakRef<Animator> animator;
            AnimatorStateInfo info;
        };
        struct Sent {
            WeakRef<Animator> animator;
            Animator::Raised raised;
        };
        // The lists keep their storage from frame to frame (a step within a step makes its own).
        static std::vector<Raised> spareRaised;
        static std::vector<Sent> spareSent;
        static std::vector<Animator::Raised> spareEvents;
        static std::vector<AnimatorStateInfo> spareEnds;
        // Moving the spare lists out leaves the statics empty, so a step started by a handler
        // cannot touch the lists this one is still walking.
        std::vector<Raised> raised = std::move(spareRaised);
        std::vector<Sent> sent = std::move(spareSent);
        std::vector<Animator::Raised> events = std::move(spareEvents);
        std::vector<AnimatorStateInfo> ends = std::move(spareEnds);
        const StageRoll<Animator>::Snapshot snapshot(roll());
        for (const WeakRef<Animator>& ref : snapshot) {
            Animator* animator = ref.get();
            if (!animator || !animator->isActiveAndEnabled()) continue;
            const float dt = animator->updateMode() == Animator::UpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                                          : Time::deltaTime();
            ends.clear();
            events.clear();
            animator->Advance(dt, events, ends);
            // The clip's shared pointer travels with the event, which is only a raw pointer into
            // that clip; a handler may replace the controller before the event is sent.
            for (Animator::Raised& e : events) sent.push_back({ref, std::move(e)});
            for (const AnimatorStateInfo& info : ends) raised.push_back({ref, info});
        }
        for (const Sent& s : sent) {
            Animator* animator = s.animator.get();
            if (!animator) continue;
            const AnimationClip::Event& e = *s.raised.event;
            const std::any value = e.stringParameter.empty() ? std::any{} : std::any(e.stringParameter);
            animator->gameObject()->SendMessage(e.functionName, value, e.requireReceiver);
        }
        for (const Raised& r : raised) {
            if (Animator* animator = r.animator.get()) animator->RaiseClipEnd(r.info);
        }
        // Clearing before handing the lists back drops the weak references and clip pointers but
        // keeps the capacity for the next frame.
        raised.clear();
        spareRaised = std::move(raised);
        sent.clear();
        spareSent = std::move(sent);
        events.clear();
        spareEvents = std::move(events);
        ends.clear();
        spareEnds = std::move(ends);
    }
};

namespace {

// Builds the byte table of the reflected CRC-32: each entry is its index shifted right eight
// times, with the polynomial xored in whenever a 1 bit drops out.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr auto CRC_TABLE = MakeCrcTable();

}  // namespace

// Standard CRC-32, inverted at the start and the end. The result is reinterpreted as signed, so
// hashes may be negative: "123456789" gives 0xCBF43926, which is below zero as an int.
int Animator::StringToHash(std::string_view name) {
    uint32_t crc = 0xFFFFFFFFu;
    for (char ch : name) crc = CRC_TABLE[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

// Triggers, bools and any running transition are left behind along with the listeners; only the
// controller, speed and update mode carry over.
Animator::Animator(const Animator& other)
    : Component(other), controller_(other.controller_), speed_(other.speed_), updateMode_(other.updateMode_) {
    if (controller_ && !controller_->states.empty()) current_ = {0, 0.0f};
}

void Animator::Awake() { AnimatorSystem::Enrol(*this); }

// Triggers and bools go with the old controller, while listeners, speed and update mode stay. The
// new default state is fresh, so its events at time 0 are raised by the first step.
void Animator::runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    inTransition_ = false;
    next_ = {};
    triggers_.clear();
    bools_.clear();
    current_ = controller_ && !controller_->states.empty() ? Playing{0, 0.0f} : Playing{};
}

// Accepts the hash of the short name or of the "Base Layer." path. It hashes the names again on
// each call and answers the first match, or -1.
int Animator::FindByHash(int hash) const {
    if (!controller_) return -1;
    for (size_t i = 0; i < controller_->states.size(); ++i) {
        const std::string& name = controller_->states[i].name;
        if (StringToHash(name) == hash || StringToHash("Base Layer." + name) == hash) return static_cast<int>(i);
    }
    return -1;
}

bool Animator::HasState(int layer, int stateNameHash) const { return layer == 0 && FindByHash(stateNameHash) >= 0; }

// Looks the state up here first so that the warning can show the name; the overload below only
// knows the hash. Layers -1 and 0 are both accepted.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const int index = FindByHash(StringToHash(stateName));
    if (index < 0 || layer > 0) {
        Debug::LogWarning(fmt::format("Animator.Play: the state '{}' could not be found", stateName), this);
        return;
    }
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    const int index = FindByHash(stateNameHash);
    if (index < 0 || layer > 0) {
        Debug::LogWarning(fmt::format("Animator.Play: no state has the hash {}", stateNameHash), this);
        return;
    }
    const AnimatorController::State& state = controller_->states[static_cast<size_t>(index)];
    const bool keep = std::isinf(normalizedTime) && normalizedTime < 0.0f;
    float time = keep ? 0.0f : normalizedTime * state.length;
    // Only the current state can keep its time: asking for the state a transition is moving to
    // starts that one from 0. With an explicit time, 0.5 in a state of 2 seconds starts at 1
    // second. A kept state is not fresh, so events exactly at its kept time are not raised by the
    // next step.
    const bool same = keep && index == current_.state;
    if (same) time = current_.time;
    inTransition_ = false;
    next_ = {};
    current_ = {index, time, !same};
}

void Animator::SetTrigger(std::string_view name) { triggers_.emplace(name); }

void Animator::ResetTrigger(std::string_view name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::IsTriggerSet(std::string_view name) const { return triggers_.find(name) != triggers_.end(); }

void Animator::SetBool(std::string_view name, bool value) {
    if (value) {
        bools_.emplace(name);
    } else if (auto it = bools_.find(name); it != bools_.end()) {
        bools_.erase(it);
    }
}

bool Animator::GetBool(std::string_view name) const { return bools_.find(name) != bools_.end(); }

// A state of no length always reads 1: an exit time of up to 1 is met at once, and Advance sees no
// whole number crossed, so it reports no clip end.
float Animator::Normalized(const Playing& playing) const {
    if (!controller_ || playing.state < 0) return 0.0f;
    const float length = controller_->states[static_cast<size_t>(playing.state)].length;
    return length > 0.0f ? playing.time / length : 1.0f;
}

AnimatorStateInfo Animator::InfoOf(const Playing& playing) const {
    AnimatorStateInfo info;
    if (!controller_ || playing.state < 0) return info;
    const AnimatorController::State& state = controller_->states[static_cast<size_t>(playing.state)];
    info.shortNameHash = StringToHash(state.name);
    info.fullPathHash = StringToHash("Base Layer." + state.name);
    info.normalizedTime = Normalized(playing);
    info.length = state.length;
    info.speed = state.speed;
    info.loop = state.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return layer == 0 ? InfoOf(current_) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    return layer == 0 && inTransition_ ? InfoOf(next_) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const { return layer == 0 && inTransition_; }

// An empty listener still uses up an id but is not stored; removing that id later does nothing.
uint64_t Animator::AddClipEndListener(ClipEndListener listener) {
    const uint64_t id = nextListenerId_++;
    if (listener) listeners_.push_back({id, std::move(listener)});
    return id;
}

void Animator::RemoveClipEndListener(uint64_t id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

// With no duration the switch is immediate. Otherwise both states run side by side until Advance
// sees the duration used up.
void Animator::StartTransition(int to, float duration) {
    if (duration <= 0.0f) {
        current_ = {to, 0.0f};
        inTransition_ = false;
        return;
    }
    next_ = {to, 0.0f};
    inTransition_ = true;
    transitionDuration_ = duration;
    transitionElapsed_ = 0.0f;
}

// The first transition in the controller's order whose conditions all hold wins, and at most one
// starts per step. None is considered while another is running.
void Animator::TryTransitions() {
    if (inTransition_ || current_.state < 0) return;
    const std::string& currentName = controller_->states[static_cast<size_t>(current_.state)].name;
    for (const AnimatorController::Transition& t : controller_->transitions) {
        const bool fromHere = t.from.empty() ? t.to != currentName : t.from == currentName;
        if (!fromHere) continue;
        // a transition with no condition never fires
        if (t.trigger.empty() && t.boolName.empty() && !t.hasExitTime) continue;
        if (!t.trigger.empty() && !IsTriggerSet(t.trigger)) continue;
        if (!t.boolName.empty() && GetBool(t.boolName) != t.boolValue) continue;
        if (t.hasExitTime && Normalized(current_) < t.exitTime) continue;
        const int to = controller_->IndexOf(t.to);
        // An unknown target is passed over before the trigger is reset, so the trigger stays set
        // for a later transition in the list.
        if (to < 0) continue;
        if (!t.trigger.empty()) ResetTrigger(t.trigger);
        StartTransition(to, t.duration);
        return;
    }
}

namespace {

// The events of a state's clip between two of its times (seconds), once per lap of a looping state.
void CollectClipEvents(const AnimatorController::State& state, float from, float to, bool includeFrom,
                       std::vector<Animator::Raised>& out) {
    if (!state.clip || to < from || (to == from && !includeFrom)) return;
    // The start is left out and the end included, so an event exactly on the border of two steps
    // is raised by the first one only. A fresh state includes its start, since no earlier step
    // covered it.
    auto inside = [&](double t) { return (t > from || (includeFrom && t >= from)) && t <= to; };
    const float length = state.length;
    if (!state.loop || length <= 0.0f) {
        for (const AnimationClip::Event& e : state.clip->events()) {
            if (inside(e.time)) out.push_back({&e, state.clip});
        }
        return;
    }
    // Goes through each lap the step touched. With a length of 2 and a step from 1.5 to 4.5, laps
    // 0 to 2 are tried, and an event at 0.5 is raised twice, at 2.5 and 4.5.
    for (double lap = std::floor(from / length); lap <= std::floor(to / length); lap += 1.0) {
        for (const AnimationClip::Event& e : state.clip->events()) {
            // An event authored past the state's length would fall into the following lap, so it
            // is skipped.
            if (e.time <= length && inside(lap * length + e.time)) out.push_back({&e, state.clip});
        }
    }
}

}  // namespace

void Animator::Advance(float deltaTime, std::vector<Raised>& events, std::vector<AnimatorStateInfo>& ends) {
    if (!controller_ || current_.state < 0) return;
    // Transitions come before the time moves, so a state entered here is already stepped and posed
    // in this frame.
    TryTransitions();
    const float step = deltaTime * speed_;
    auto run = [&](Playing& playing) {
        const AnimatorController::State& state = controller_->states[static_cast<size_t>(playing.state)];
        const float before = Normalized(playing);
        const float from = playing.time;
        playing.time += step * state.speed;
        // Playing backwards raises no clip events.
        if (step * state.speed >= 0.0f) CollectClipEvents(state, from, playing.time, playing.fresh, events);
        playing.fresh = false;
        if (state.clip) {
            const float length = state.length;
            // The stored time keeps growing, so a looping state is folded back for sampling: 5
            // seconds into a length of 2 samples at 1. Other states hold their first or last pose.
            const float at = state.loop && length > 0.0f ? std::fmod(playing.time, length)
                                                         : std::clamp(playing.time, 0.0f, length);
            state.clip->SampleAnimation(*gameObject(), at);
        }
        const float after = Normalized(playing);
        // A clip ends each time the normalised time passes a whole number (only the first for a clip that
        // does not loop).
        const bool ended =
            state.loop ? std::floor(after) > std::floor(before) && after > 0.0f : before < 1.0f && after >= 1.0f;
        // The info is taken after the move, so a loop going from 0.9 to 1.1 reports 1.1. One step
        // adds at most one end per state, however many laps it covers.
        if (ended) ends.push_back(InfoOf(playing));
    };
    run(current_);
    if (inTransition_) {
        // The incoming state runs second, so its clip is sampled after the outgoing one's.
        run(next_);
        // The transition clock follows the animator's speed but not the states' own: at speed 2 a
        // duration of 0.5 takes 0.25 seconds. The absolute value lets it finish when playing
        // backwards too.
        transitionElapsed_ += std::fabs(step);
        if (transitionElapsed_ >= transitionDuration_) {
            // The new current state keeps the time it gathered during the transition instead of
            // starting again.
            current_ = next_;
            next_ = {};
            inTransition_ = false;
        }
    }
}

void Animator::RaiseClipEnd(const AnimatorStateInfo& info) {
    // Works on a copy so that listeners may add or remove listeners during the call; one removed
    // meanwhile is still called this time. An exception is logged and the rest still run.
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& l : snapshot) {
        try {
            l.call(*this, info);
        } catch (const std::exception& e) {
            Debug::LogError(fmt::format("A clip-end listener threw: {}", e.what()), this);
        } catch (...) {
            Debug::LogError("A clip-end listener threw an unknown exception", this);
        }
    }
}

}  // namespace platform
