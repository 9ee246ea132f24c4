#pragma once

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

// The one safe way to stop a tween: a missing, finished or already killed tween is ignored, so screens call it
// when they leave or are destroyed without tests of their own.
struct TweenEx {
    // With `complete` the tween first jumps to its end and completes.
    static void SafeKill(const platform::Tween& tween, bool complete = false) {
        if (tween.IsActive()) tween.Kill(complete);
    }
    static void SafeKill(const platform::Tweener& tween, bool complete = false) {
        SafeKill(static_cast<const platform::Tween&>(tween), complete);
    }
    static void SafeKill(const platform::Sequence& sequence, bool complete = false) {
        SafeKill(static_cast<const platform::Tween&>(sequence), complete);
    }
    static void SafeKill(const platform::Tween* tween, bool complete = false) {
        if (tween) SafeKill(*tween, complete);
    }
};
