/*
 * Runs a routine through a wrapper on a host component and calls an end callback once the routine
 * is over. The handle and the wrapper share one State: Start fills in the callback, the wrapper
 * records the routine, and whichever comes first, the routine's end or a stop, clears them. Before
 * it starts anything, Start stops what is held. The two waiting helpers use only the host and
 * leave the rest of the State alone.
 */
#include "Tessary/Routine/SafeCoroutine.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RoutineScheduler.h"

namespace Tessary {

SafeCoroutine::SafeCoroutine() : state(std::make_shared<State>()) {}

SafeCoroutine::SafeCoroutine(platform::Component* mono, platform::Routine cr, Callback onEnd) : SafeCoroutine() {
    state->mono = mono;
    if (cr) Start(std::move(cr), std::move(onEnd));
}

bool SafeCoroutine::isRunning() const { return state->coroutine.IsValid(); }

void SafeCoroutine::AttachTo(platform::Component* mono) {
    StopHeld();
    state->mono = mono;
}

platform::Coroutine SafeCoroutine::Start(platform::Routine cr, Callback onEnd) {
    StopHeld();
    // Stored before the wrapper starts, since a routine that ends at once has its callback taken
    // from the state inside StartCoroutine.
    state->onEnd = std::move(onEnd);
    if (!cr) return {};
    platform::Component* host = Host("start a routine");
    if (host == nullptr) return {};
    platform::Coroutine run = host->StartCoroutine(CoroutineWrapper(state, cr));
    // A routine that ended at once has been forgotten by its wrapper already.
    if (state->coroutine == cr && run.IsRunning()) state->wrapper = run;
    return run;
}

platform::Coroutine SafeCoroutine::Start(platform::Component* mono, platform::Routine cr, Callback onEnd) {
    // Stops while the old host is still set: StopHeld reaches the routine through state->mono. The
    // second StopHeld, inside Start, then finds nothing held.
    StopHeld();
    state->mono = mono;
    return Start(std::move(cr), std::move(onEnd));
}

void SafeCoroutine::Resume() {
    if (!state->coroutine) return;
    // Both are copied out first, because Start clears the state before it stores its arguments.
    platform::Routine cr = state->coroutine;
    Callback onEnd = state->onEnd;
    Start(std::move(cr), std::move(onEnd));
}

void SafeCoroutine::Stop() { StopHeld(); }

void SafeCoroutine::OnStop() {
    state->coroutine = {};
    state->onEnd = {};
    state->wrapper = {};
}

platform::Coroutine SafeCoroutine::StartInstruction(const platform::YieldInstruction* instruction, Callback action) {
    platform::Component* host = Host("wait on an instruction");
    if (host == nullptr) return {};
    return host->StartCoroutine(RunActionAfterInstruction(instruction, std::move(action)));
}

platform::Coroutine SafeCoroutine::WaitForSeconds(float seconds, Callback action) {
    platform::Component* host = Host("wait");
    if (host == nullptr) return {};
    return host->StartCoroutine(RunActionAfterSeconds(seconds, std::move(action)));
}

platform::Routine SafeCoroutine::CoroutineWrapper(std::weak_ptr<State> weak, platform::Routine cr) {
    if (auto s = weak.lock()) s->coroutine = cr;
    // Runs cr on the same host as a routine of its own; a stopped cr never ends, so this never goes on then.
    co_yield cr;
    auto s = weak.lock();
    // If A was replaced by B, the state holds B, so A's wrapper leaves here without touching B or
    // its callback.
    if (!s || !(s->coroutine == cr)) co_return;
    // Forget first: an end callback that starts the next routine on this handle must keep it.
    Callback onEnd = std::move(s->onEnd);
    s->coroutine = {};
    s->onEnd = {};
    s->wrapper = {};
    // Called from a local, so the callback may destroy the handle or start another routine without
    // destroying the function being run.
    if (onEnd) onEnd();
}

platform::Routine SafeCoroutine::RunActionAfterInstruction(const platform::YieldInstruction* instruction,
                                                           Callback action) {
    // The wait is read here, at once, while the caller's instruction is certainly alive.
    co_yield instruction;
    if (action) action();
}

platform::Routine SafeCoroutine::RunActionAfterSeconds(float seconds, Callback action) {
    const platform::WaitForSeconds wait(seconds);
    co_yield wait;
    if (action) action();
}

void SafeCoroutine::StopHeld() {
    if (state->coroutine) {
        if (platform::Component* host = state->mono.get()) host->StopCoroutine(state->coroutine);
    }
    // The wrapper is stopped through the engine's scheduler, not the host, so this step also works
    // when the host reference is empty.
    if (state->wrapper.IsRunning()) platform::Engine::Get().routines().Stop(state->wrapper);
    OnStop();
}

platform::Component* SafeCoroutine::Host(const char* what) const {
    platform::Component* host = state->mono.get();
    if (host == nullptr) platform::Debug::LogError(fmt::format("SafeCoroutine has no host to {} on", what));
    return host;
}

}  // namespace Tessary
