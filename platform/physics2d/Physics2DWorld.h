#pragma once

#include <vector>

namespace platform {

class Collider2D;

// The colliders of the current engine and the trigger pass. Colliders enrol when they wake and leave when
// destroyed; a new engine (Engine::serial) starts with none.
//
// The trigger pass runs once per frame at FrameStage::Triggers. It pairs every trigger area with every other
// collider (trigger or not) that is enabled on an active object and overlaps it, and compares the pairs with the
// last pass's: first every pair that ended gets OnTriggerExit2D, then every pair that began gets
// OnTriggerEnter2D, each list in the order of the pairs' earlier collider's creation, then the later's. For one
// pair the listeners on the earlier collider's object hear first (told of the later collider), then those on
// the later's (told of the earlier), each object's components in the order they were added. An overlap that
// goes on is not reported again. A pair whose collider was destroyed ends silently.
class Physics2DWorld {
public:
    // The enrolled colliders in creation order (live ones; inactive and disabled included).
    static const std::vector<Collider2D*>& colliders();

    static void Enrol(Collider2D* collider);
    static void Leave(Collider2D* collider);

private:
    static void Step();
};

}  // namespace platform
