#pragma once

#include <cstddef>
#include <functional>
#include <memory>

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
    static Tweener Make(float duration, std::function<void()> capture, std::function<void(float)> apply);
    static void Step();
    static void KillData(Data& data, bool complete);
    static size_t KillWhere(const std::function<bool(const Data&)>& matches, bool complete);
    static void CompleteData(Data& data);
};

template <class T>
Tweener TweenRegistry::To(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    auto start = std::make_shared<T>();
    auto capture = [getter = std::move(getter), start] {
        if (getter) *start = getter();
    };
    auto apply = [setter = std::move(setter), start, endValue](float fraction) {
        if (setter) setter(*start + (endValue - *start) * fraction);
    };
    return Make(duration, std::move(capture), std::move(apply));
}

}  // namespace platform
