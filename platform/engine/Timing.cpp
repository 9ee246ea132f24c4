#include "platform/engine/Timing.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RoutineScheduler.h"

namespace platform {

Coroutine Timing::RunCoroutine(Routine routine, Segment segment, std::string tag) {
    return Engine::Get().routines().Start(std::move(routine), segment, std::move(tag));
}

// An object that stops its routines as it goes may go after the engine's end has let every routine go: there is
// nothing left to stop then.
void Timing::KillCoroutines(const Coroutine& handle) {
    if (Engine::Get().hasRoutines()) Engine::Get().routines().Stop(handle);
}

size_t Timing::KillCoroutines(std::string_view tag) {
    return Engine::Get().hasRoutines() ? Engine::Get().routines().StopTag(tag) : 0;
}

size_t Timing::KillAllCoroutines() { return Engine::Get().hasRoutines() ? Engine::Get().routines().StopAllGlobal() : 0; }

}  // namespace platform
