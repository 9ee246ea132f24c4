/*
 * Answers a handle's state from the shared run record; an empty handle gives false to both
 * questions.
 */
#include "platform/engine/Coroutine.h"

#include "platform/engine/RoutineScheduler.h"

namespace platform {

bool Coroutine::IsRunning() const { return run_ && run_->state == RoutineRun::State::Running; }

bool Coroutine::IsCompleted() const { return run_ && run_->state == RoutineRun::State::Completed; }

}  // namespace platform
