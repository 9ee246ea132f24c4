#include "platform/engine/Timing.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RoutineScheduler.h"

namespace platform {

Coroutine Timing::RunCoroutine(Routine routine, Segment segment, std::string tag) {
    return Engine::Get().routines().Start(std::move(routine), segment, std::move(tag));
}

// Only a running routine is stopped: a destructor that kills its routine while the engine is torn down (the
// scheduler is gone first, its routines marked stopped) has nothing left to stop.
void Timing::KillCoroutines(const Coroutine& handle) {
    if (handle.IsRunning()) Engine::Get().routines().Stop(handle);
}

size_t Timing::KillCoroutines(std::string_view tag) { return Engine::Get().routines().StopTag(tag); }

size_t Timing::KillAllCoroutines() { return Engine::Get().routines().StopAllGlobal(); }

}  // namespace platform
