#include "platform/engine/Timing.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RoutineScheduler.h"

namespace platform {

Coroutine Timing::RunCoroutine(Routine routine, Segment segment, std::string tag) {
    return Engine::Get().routines().Start(std::move(routine), segment, std::move(tag));
}

void Timing::KillCoroutines(const Coroutine& handle) { Engine::Get().routines().Stop(handle); }

size_t Timing::KillCoroutines(std::string_view tag) { return Engine::Get().routines().StopTag(tag); }

size_t Timing::KillAllCoroutines() { return Engine::Get().routines().StopAllGlobal(); }

}  // namespace platform
