#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSettings.h"

namespace platform {

class Object;

// Every tween of the current engine. It steps them once per frame at the engine's Tweens stage, in the order they
// were made, on scaled game time (a time scale of 0 holds them) or, for those set to ignore it, on real time. A
// tween made before that stage takes that frame's time; one made during the stage (from a tween's callback) first
// moves in the next frame. A new engine starts the registry afresh: every tween and the settings are dropped.
class TweenRegistry {
public:
    // The start-up settings; tweens made before keep running.
    static void Init(const TweenSettings& settings);
    static const TweenSettings& settings();

    // A tween of a value from what the getter answers when the tween starts to `endValue`, writing each step
    // through the setter. T is anything with +, - and * by a float (float, Vector2, Vector3, Color).
    template <class T>
    static Tweener To(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration);
    // The same with a path of its own: `shape(start, end, fraction)` answers the value at the eased fraction
    // (a jump arc, say), so the start and end can still be changed and the tween can run by speed.
    template <class T>
    static Tweener To(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration,
                      std::function<T(const T&, const T&, float)> shape);
    // An empty sequence to fill.
    static Sequence NewSequence();

    // Kills the tweens of a target (see SetTarget), with or without completing them; answers how many.
    static size_t Kill(const void* target, bool complete = false);
    static size_t KillAll(bool complete = false);
    static bool IsTweening(const void* target);
    // Live tweens, those inside sequences not counted.
    static size_t TotalActiveTweens();

    // Drops every tween without callbacks and puts the settings back (tests; a new engine does it by itself).
    static void Reset();

private:
    friend class Tween;
    friend class TweenRunner;
    friend struct TweenBusy;
    friend class Sequence;
    struct Data;
    struct State;
    static State& state();
    static Data* Find(uint64_t id);
    struct Hooks {
        std::shared_ptr<void> values;  // the TweenValues<T>
        const void* valueTag = nullptr;
        std::function<void(bool force)> capture;  // reads the start from the getter (when not known, or forced)
        std::function<void(float)> apply;
        std::function<float()> distance;  // from start to end, for speed-based tweens
    };
    static Tweener Make(float duration, Hooks hooks);
    static void Step();
    static void KillData(Data& data, bool complete);
    static size_t KillWhere(const std::function<bool(const Data&)>& matches, bool complete);
    static void CompleteData(Data& data);
};

// How far apart two values are, for tweens run by speed: a length for vectors, the difference for numbers.
template <class T>
float TweenDistance(const T& a, const T& b) {
    if constexpr (std::is_arithmetic_v<T>) {
        return static_cast<float>(a > b ? a - b : b - a);
    } else if constexpr (requires { (b - a).magnitude(); }) {
        return (b - a).magnitude();
    } else {
        return 0.0f;
    }
}

template <class T>
Tweener TweenRegistry::To(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    return To<T>(std::move(getter), std::move(setter), endValue, duration,
                 [](const T& start, const T& end, float fraction) { return start + (end - start) * fraction; });
}

template <class T>
Tweener TweenRegistry::To(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration,
                          std::function<T(const T&, const T&, float)> shape) {
    auto values = std::make_shared<TweenValues<T>>();
    values->end = endValue;
    TweenValues<T>* v = values.get();  // lives as long as the hooks that hold `values`
    Hooks hooks;
    hooks.valueTag = &TWEEN_VALUE_TAG<T>;
    hooks.capture = [getter = std::move(getter), v](bool force) {
        if (v->startKnown && !force) return;
        if (getter) v->start = getter();
        v->startKnown = true;
    };
    hooks.apply = [setter = std::move(setter), shape = std::move(shape), v](float fraction) {
        if (setter) setter(shape ? shape(v->start, v->end, fraction) : v->end);
    };
    hooks.distance = [v] { return TweenDistance(v->start, v->end); };
    hooks.values = std::move(values);
    return Make(duration, std::move(hooks));
}

}  // namespace platform
