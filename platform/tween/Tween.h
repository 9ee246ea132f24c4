#pragma once

#include <cstdint>
#include <functional>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace platform {

class Object;

enum class LoopType {
    Restart,  // each loop starts again from the start
    Yoyo,     // every second loop runs backwards
};

// A handle to a tween of the registry (TweenRegistry). Copies refer to the same tween. Handles are never reused:
// once the tween is killed every handle to it reads as inactive, and calls through it do nothing.
class Tween {
public:
    Tween() = default;

    uint64_t id() const { return id_; }
    bool IsValid() const { return id_ != 0; }
    explicit operator bool() const { return IsValid(); }
    bool operator==(const Tween& o) const { return id_ == o.id_; }

    // Known to the registry and not killed (a completed tween that is not killed automatically stays active).
    bool IsActive() const;
    // Active, past any pause, and not complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Time run past the delay, loops included.
    float Elapsed() const;
    // The tween's own clock rate over the frame's time (1 by default; 10 runs it ten times as fast). A tween
    // inside a sequence runs on the sequence's rate.
    float timeScale() const;
    void timeScale(float value) const;

    // Ends the tween; with `complete` it first jumps to its end and runs its completion. A tween that is part of
    // a sequence is killed with its sequence only.
    void Kill(bool complete = false) const;
    // Jumps to the end and completes (killed afterwards when it kills itself on completion).
    void Complete() const;
    void Pause() const;
    void Play() const;
    // Back to its start, delay included unless told otherwise, and playing: a tween kept after completion
    // (SetAutoKill(false)) runs again. It moves from the next tween stage; its start value is the one it read
    // when it first started, or the one a Change... call gave it. Does nothing once the tween is killed.
    void Restart(bool includeDelay = true) const;

protected:
    explicit Tween(uint64_t id) : id_(id) {}
    friend class TweenRegistry;
    friend class Sequence;

    void ApplyDelay(float seconds) const;
    void ApplyEase(Ease ease) const;
    void ApplyEaseCurve(EaseCurve curve) const;
    void ApplyLoops(int loops, LoopType type) const;
    void ApplyIgnoreTimeScale(bool ignore) const;
    void ApplyTarget(const void* key) const;
    void ApplyTarget(const Object* object) const;
    void ApplyAutoKill(bool autoKill) const;
    void ApplyOnStart(std::function<void()> callback) const;
    void ApplyOnUpdate(std::function<void()> callback) const;
    void ApplyOnComplete(std::function<void()> callback) const;
    void ApplyOnKill(std::function<void()> callback) const;
    void ApplySpeedBased(bool speedBased) const;
    // The typed start and end values of a tween made by TweenRegistry::To<T>; null (logged) for another type.
    void* ValuesFor(const void* typeTag) const;
    // The start becomes what the getter answers now.
    void ApplySnapStart() const;
    // New start and end values were written: a new duration when given (>= 0), then back to the start without
    // changing whether it is paused.
    void Rewind(float duration) const;

    uint64_t id_ = 0;
};

// The chaining setters, answering the handle's own type: TweenRegistry::To(...).SetEase(Ease::OutBack).SetDelay(1).
template <class Self>
class TweenT : public Tween {
public:
    using Tween::Tween;

    // Seconds before it starts (counted on its own clock).
    Self& SetDelay(float seconds) {
        ApplyDelay(seconds);
        return static_cast<Self&>(*this);
    }
    Self& SetEase(Ease ease) {
        ApplyEase(ease);
        return static_cast<Self&>(*this);
    }
    Self& SetEase(EaseCurve curve) {
        ApplyEaseCurve(std::move(curve));
        return static_cast<Self&>(*this);
    }
    // An authored curve: the fraction of the way is the curve's value at t (0..1).
    Self& SetEase(AnimationCurve curve) {
        ApplyEaseCurve([curve = std::move(curve)](float t) { return curve.Evaluate(t); });
        return static_cast<Self&>(*this);
    }
    // -1 loops for ever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        ApplyLoops(loops, type);
        return static_cast<Self&>(*this);
    }
    // True: the tween runs on real time, so a time scale of 0 does not stop it.
    Self& SetUpdate(bool ignoreTimeScale) {
        ApplyIgnoreTimeScale(ignoreTimeScale);
        return static_cast<Self&>(*this);
    }
    // What the tween works on, for TweenRegistry::Kill(target). A scene object or component target also ends the
    // tween when it is destroyed (safe mode).
    Self& SetTarget(const Object* object) {
        ApplyTarget(object);
        return static_cast<Self&>(*this);
    }
    Self& SetTarget(const void* key) {
        ApplyTarget(key);
        return static_cast<Self&>(*this);
    }
    // True (the default): killed once complete.
    Self& SetAutoKill(bool autoKill) {
        ApplyAutoKill(autoKill);
        return static_cast<Self&>(*this);
    }
    Self& OnStart(std::function<void()> callback) {
        ApplyOnStart(std::move(callback));
        return static_cast<Self&>(*this);
    }
    Self& OnUpdate(std::function<void()> callback) {
        ApplyOnUpdate(std::move(callback));
        return static_cast<Self&>(*this);
    }
    Self& OnComplete(std::function<void()> callback) {
        ApplyOnComplete(std::move(callback));
        return static_cast<Self&>(*this);
    }
    Self& OnKill(std::function<void()> callback) {
        ApplyOnKill(std::move(callback));
        return static_cast<Self&>(*this);
    }
};

// The start and end of a tween of a T (TweenRegistry::To<T>), kept with the tween so they can be changed.
template <class T>
struct TweenValues {
    T start{};
    T end{};
    bool startKnown = false;  // false until the tween first starts and reads its getter, or a change sets it
};

// Each value type's tag: the address is unique to T across the program.
template <class T>
inline constexpr char TWEEN_VALUE_TAG = 0;

// A tween of one value from where it stands when the tween starts to an end value.
class Tweener final : public TweenT<Tweener> {
public:
    Tweener() = default;

    // True: the duration given when it was made (and any given to a change) is a speed in units per second, and
    // the duration becomes the distance between start and end over it each time the tween starts.
    Tweener& SetSpeedBased(bool speedBased = true) {
        ApplySpeedBased(speedBased);
        return *this;
    }

    // The changes below rewind the tween to its start without pausing or playing it (Play or Restart runs it).
    // T must be the tween's own value type; a tween of another type is left alone and the mismatch is logged.
    // A duration below 0 keeps the current one.
    template <class T>
    Tweener& ChangeStartValue(T start, float duration = -1.0f) {
        if (auto* v = static_cast<TweenValues<T>*>(ValuesFor(&TWEEN_VALUE_TAG<T>))) {
            v->start = start;
            v->startKnown = true;
            Rewind(duration);
        }
        return *this;
    }
    // With `snapStartValue` the start becomes the value the getter answers now (the tween goes on from where
    // its target stands); without it the start stays (read at the next start when never read yet).
    template <class T>
    Tweener& ChangeEndValue(T end, float duration = -1.0f, bool snapStartValue = false) {
        if (auto* v = static_cast<TweenValues<T>*>(ValuesFor(&TWEEN_VALUE_TAG<T>))) {
            v->end = end;
            if (snapStartValue) ApplySnapStart();
            Rewind(duration);
        }
        return *this;
    }
    template <class T>
    Tweener& ChangeValues(T start, T end, float duration = -1.0f) {
        if (auto* v = static_cast<TweenValues<T>*>(ValuesFor(&TWEEN_VALUE_TAG<T>))) {
            v->start = start;
            v->end = end;
            v->startKnown = true;
            Rewind(duration);
        }
        return *this;
    }

private:
    friend class TweenRegistry;
    using TweenT<Tweener>::TweenT;
};

}  // namespace platform
