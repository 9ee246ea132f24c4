#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>

#include "platform/engine/BlockPool.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/YieldInstruction.h"

namespace platform {

// A timed routine: a C++ coroutine written as
//     Routine Blink() {
//         while (true) { Toggle(); co_yield YieldCache::WaitForSeconds(0.5f); }
//     }
// and run by StartCoroutine on a host component (or by Timing on a segment). It may co_yield:
//     nullptr                        the next frame
//     a wait object (WaitForSeconds, WaitForSecondsRealtime, WaitForEndOfFrame, WaitForFixedUpdate, WaitUntil,
//                    WaitWhile), by reference or pointer
//     another Routine                starts it on the same host and waits until it has run to its end
//     a Coroutine handle             waits until that routine has run to its end (a stopped one never ends so)
// A Routine is a shared handle to one coroutine: copies refer to the same one, which lives while any copy does.
// When the engine ends a run (its host was deactivated), the coroutine stays where it was; starting the same
// Routine again goes on after the wait in which it stopped, that wait counting as over.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(std::nullptr_t) {}

    bool IsValid() const { return frame_ != nullptr; }
    explicit operator bool() const { return IsValid(); }
    // Ran to its end (or ended by an exception).
    bool IsDone() const;
    bool operator==(const Routine& o) const { return frame_ == o.frame_; }

private:
    friend class RoutineScheduler;
    struct Frame;
    explicit Routine(Handle handle);
    promise_type& promise() const;
    Handle handle() const;

    std::shared_ptr<Frame> frame_;
};

struct Routine::promise_type {
    WaitRequest wait;
    std::optional<Routine> nested;    // a routine yielded to run and wait for
    std::optional<Coroutine> target;  // a run yielded to wait for
    std::exception_ptr error;
    bool resuming = false;  // guards against a routine resuming itself

    // Frames come from recycled blocks: effects and sounds start short routines on every hit.
    static void* operator new(std::size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void* frame, std::size_t bytes) noexcept { BlockPool::Release(frame, bytes); }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    // Nothing runs until the scheduler starts it; then it runs at once up to its first wait.
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t) {
        Reset();
        wait = WaitRequest{};
        return {};
    }
    std::suspend_always yield_value(const YieldInstruction& instruction) {
        Reset();
        wait = instruction.Request();
        return {};
    }
    std::suspend_always yield_value(const YieldInstruction* instruction) {
        Reset();
        wait = instruction ? instruction->Request() : WaitRequest{};
        return {};
    }
    std::suspend_always yield_value(Routine routine) {
        Reset();
        nested = std::move(routine);
        return {};
    }
    std::suspend_always yield_value(Coroutine run) {
        Reset();
        target = std::move(run);
        return {};
    }

private:
    void Reset() {
        nested.reset();
        target.reset();
    }
};

}  // namespace platform
