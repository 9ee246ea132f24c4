#include "platform/engine/Timing.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RoutineScheduler.h"

namespace platform {

Coroutine Timing::RunCoroutine(Routine routine, Segment segment, std::string tag) {
    return Engine::Get().routines().Start(std::move(routine), segment, std::move(tag));
}

// Only a running routine is stopped: a destructor that kills its routine while the engine is torn down (the
// scheduler is gone first, its routines marked stopped) has nothing left to stop; likewise by tag or all at once.
void Timing::KillCoroutines(const Coroutine& handle) {
    if (handle.IsRunning() && Engine::Get().hasRoutines()) Engine::Get().routines().Stop(handle);
}

size_t Timing::KillCoroutines(std::string_view tag) {
    return Engine::Get().hasRoutines() ? Engine::Get().routines().StopTag(tag) : 0;
}

size_t Timing::KillAllCoroutines() {
    return Engine::Get().hasRoutines() ? Engine::Get().routines().StopAllGlobal() : 0;
}

}  // namespace platform
