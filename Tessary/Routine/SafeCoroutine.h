#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "platform/engine/YieldInstruction.h"

namespace Tessary {

// A restartable handle that runs at most one routine at a time on its host and calls an end callback when that
// routine runs to its end. Starting a routine through it stops the one it ran before; a stopped routine never
// calls its end callback. When the host's object is deactivated the engine ends the routine, yet the handle
// keeps it, so Resume goes on from the wait in which it stopped.
//
// The handle may be destroyed by its own routine (a cooldown that forgets itself when it is over); the routines
// it started then finish without it. It does not stop anything when destroyed: its routines end with its host.
class SafeCoroutine {
public:
    using Callback = std::function<void()>;

    // No host and no routine: give a host with AttachTo or Start(mono, ...) before starting one.
    SafeCoroutine();
    // Sets the host; with a routine, starts it as Start(cr, onEnd) does.
    explicit SafeCoroutine(platform::Component* mono, platform::Routine cr = {}, Callback onEnd = {});
    SafeCoroutine(const SafeCoroutine&) = delete;
    SafeCoroutine& operator=(const SafeCoroutine&) = delete;

    // True while the handle holds a routine (also one the engine ended with its host, until Resume or Stop).
    bool isRunning() const;

    // Stops the held routine on the current host, forgets it and its end callback, then takes the new host.
    void AttachTo(platform::Component* mono);

    // Stops and forgets the held routine, stores onEnd (also when cr is none) and starts cr through a wrapper on
    // the host. Answers the engine's handle of the wrapper, or none when nothing was started.
    platform::Coroutine Start(platform::Routine cr, Callback onEnd = {});
    platform::Coroutine Start(platform::Component* mono, platform::Routine cr, Callback onEnd = {});

    // Starts the held routine again with its end callback: after the host was deactivated and activated, it goes
    // on after the wait in which it stopped, that wait counting as over. Nothing when no routine is held.
    void Resume();

    // Stops the held routine and forgets it with its end callback, which is not called.
    void Stop();
    // Forgets the routine and its end callback without stopping anything (it was ended elsewhere).
    void OnStop();

    // Runs action once the instruction's wait is over, on the host. The handle does not hold this routine:
    // Start and Stop leave it running.
    platform::Coroutine StartInstruction(const platform::YieldInstruction* instruction, Callback action);
    // As StartInstruction with a wait of that many seconds of scaled game time.
    platform::Coroutine WaitForSeconds(float seconds, Callback action);

private:
    struct State {
        platform::WeakRef<platform::Component> mono;
        platform::Routine coroutine;
        Callback onEnd;
        platform::Coroutine wrapper;  // the engine's run of the wrapper around coroutine
    };

    static platform::Routine CoroutineWrapper(std::weak_ptr<State> state, platform::Routine cr);
    static platform::Routine RunActionAfterInstruction(const platform::YieldInstruction* instruction, Callback action);
    static platform::Routine RunActionAfterSeconds(float seconds, Callback action);
    // Stops the held routine and its wrapper on the current host and forgets them and the end callback.
    void StopHeld();
    platform::Component* Host(const char* what) const;

    // Shared with the wrapper, which holds it weakly, so that a handle that is gone is never reached.
    std::shared_ptr<State> state;
};

}  // namespace Tessary
