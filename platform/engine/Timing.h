#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Segment.h"

namespace platform {

// The global routine scheduler: routines that belong to no component, run in a segment (per-frame on game time,
// or on real time) under an optional tag. They end only when they run off their end or are killed.
class Timing {
public:
    [[nodiscard]] static Coroutine RunCoroutine(Routine routine, Segment segment = Segment::Update,
                                                std::string tag = {});
    [[nodiscard]] static Coroutine RunCoroutine(Routine routine, std::string tag) {
        return RunCoroutine(std::move(routine), Segment::Update, std::move(tag));
    }
    static void KillCoroutines(const Coroutine& handle);
    // Kills every global routine under the tag; answers how many.
    static size_t KillCoroutines(std::string_view tag);
    static size_t KillAllCoroutines();
    static bool IsRunning(const Coroutine& handle) { return handle.IsRunning(); }
};

}  // namespace platform
