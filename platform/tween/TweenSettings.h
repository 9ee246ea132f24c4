#pragma once

namespace platform {

// How the tween registry runs, set once at start-up (TweenRegistry::Init).
struct TweenSettings {
    // Finished tweens' records are kept for reuse instead of freed. Handles are never reused, so a handle to a
    // finished tween reads as inactive even when its record serves another tween.
    bool recycleAllByDefault = false;
    // A tween whose target was destroyed is killed quietly, and one whose callbacks throw is logged and killed,
    // instead of the error reaching the frame loop.
    bool useSafeMode = true;
    // Room made in advance; more tweens than this still run, the lists simply grow.
    int tweenersCapacity = 200;
    int sequencesCapacity = 50;
};

}  // namespace platform
