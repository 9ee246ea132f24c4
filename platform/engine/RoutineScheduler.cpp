/*
 * Runs coroutines and resumes each one when its wait is over. Both Start functions build a run and
 * pass it to Launch, which takes its first step at once through Resume; Resume turns what the
 * coroutine yielded into a wait or into another run to wait for. StepFrame then checks timed and
 * predicate waits, while StepFixed and StepEndOfFrame serve their own kinds. Finish ends a run,
 * lets go of its coroutine and, on completion, resumes the waiters directly. Ended runs stay
 * listed until Compact, so the passes can go by index.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/BlockPool.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace platform {

RoutineScheduler::~RoutineScheduler() {
    // All are marked before the first release: destroying a coroutine runs the destructors of its
    // locals, and if one of them stops another run, Finish returns at once.
    for (auto& run : runs_) run->state = RoutineRun::State::Stopped;
    for (auto& run : runs_) Release(*run);
    runs_.clear();
}

Coroutine RoutineScheduler::Start(Component& host, Routine routine) {
    if (!routine.IsValid()) {
        Debug::LogError("StartCoroutine was given no routine", host.name());
        return {};
    }
    if (host.IsDestroyed() || !host.gameObject() || !host.gameObject()->activeInHierarchy()) {
        Debug::LogError(
            fmt::format("Coroutine couldn't be started because the game object '{}' is inactive!", host.name()),
            host.name());
        return {};
    }
    auto run = std::allocate_shared<RoutineRun>(BlockPool::Allocator<RoutineRun>());
    run->routine = std::move(routine);
    run->host = WeakRef<Component>(&host);
    // The bare address is for the comparison in StopAll; code that uses the host goes through the
    // weak reference.
    run->hostPtr = &host;
    run->hosted = true;
    // Ended runs are pruned only when the list reaches its limit, which keeps starts cheap on
    // average. With 3 runs left the next limit is max(8, 6) = 8; with 10 left it is 20.
    if (host.hostedRuns_.size() >= host.hostedRunsPruneAt_) {
        std::erase_if(host.hostedRuns_, [](const std::weak_ptr<RoutineRun>& w) {
            const auto r = w.lock();
            return !r || r->state != RoutineRun::State::Running;
        });
        host.hostedRunsPruneAt_ = std::max<size_t>(8, host.hostedRuns_.size() * 2);
    }
    host.hostedRuns_.push_back(run);
    return Launch(std::move(run));
}

Coroutine RoutineScheduler::Start(Routine routine, Segment segment, std::string tag) {
    if (!routine.IsValid()) {
        Debug::LogError("RunCoroutine was given no routine");
        return {};
    }
    auto run = std::allocate_shared<RoutineRun>(BlockPool::Allocator<RoutineRun>());
    run->routine = std::move(routine);
    // The segment picks the clock for Seconds waits (ClockOf) and passes on to routines this one
    // yields.
    run->segment = segment;
    run->tag = std::move(tag);
    return Launch(std::move(run));
}

// The first step is taken before this returns, so the handle may belong to a run that is already
// over.
Coroutine RoutineScheduler::Launch(std::shared_ptr<RoutineRun> run) {
    // resuming is set while the coroutine is inside its own step, and resuming it again there
    // would be undefined behaviour.
    if (run->routine.promise().resuming) {
        Debug::LogError("A routine tried to start itself while it runs; refused");
        return {};
    }
    // One coroutine, one run: an earlier run of the same routine gives way.
    for (auto& other : runs_) {
        if (other->state == RoutineRun::State::Running && other->routine == run->routine) {
            // The new run holds its own copy of the routine, so the coroutine survives this and
            // goes on from where it stood.
            Finish(other, RoutineRun::State::Stopped);
        }
    }
    runs_.push_back(run);
    Resume(run);
    return Coroutine(std::move(run));
}

// Steps the coroutine until it ends or has something to wait for. It loops only when the yielded
// run is already complete, so a chain of routines that end at once costs no frame.
void RoutineScheduler::Resume(const std::shared_ptr<RoutineRun>& run) {
    while (run->state == RoutineRun::State::Running) {
        Routine::Handle handle = run->routine.handle();
        Routine::promise_type& p = handle.promise();
        // A routine that already ran to its end may be started again; resuming a finished
        // coroutine is undefined, so the run completes right away.
        if (handle.done()) {
            Finish(run, RoutineRun::State::Completed);
            return;
        }
        p.resuming = true;
        handle.resume();
        p.resuming = false;
        // Release held back while resuming was set, so the coroutine is let go here. The error is
        // cleared so that it does not show up in a later run of the same routine.
        if (run->state != RoutineRun::State::Running) {  // stopped during its own step
            p.error = nullptr;
            Release(*run);
            return;
        }
        if (p.error) {
            // Copied, because clearing p.error below may free the exception that owns the text.
            std::string what = "unknown exception";
            try {
                std::rethrow_exception(p.error);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
            p.error = nullptr;
            LogError(*run, what.c_str());
            Finish(run, RoutineRun::State::Stopped);
            return;
        }
        if (handle.done()) {
            Finish(run, RoutineRun::State::Completed);
            return;
        }
        run->waitingFor = {};
        Coroutine awaited;
        if (p.nested) {
            // Taken out of the promise before Start: the child's first step may stop this run and
            // destroy its coroutine, and p with it. p is not touched after that.
            Routine child = std::move(*p.nested);
            p.nested.reset();
            if (child == run->routine) {
                Debug::LogError("A routine yielded itself, which would never end; it waits one frame instead");
            } else if (run->hosted) {
                Component* host = run->host.get();
                // With its host gone the run is left as it is; StepFrame finds the host missing
                // and ends it.
                if (!host) return;
                awaited = Start(*host, std::move(child));
            } else {
                // The child takes over segment and tag, so StopTag ends it together with its
                // waiter.
                awaited = Start(std::move(child), run->segment, run->tag);
            }
        } else if (p.target) {
            awaited = std::move(*p.target);
            p.target.reset();
        } else {
            run->wait = p.wait;
            // The counters as they stand now; the Step functions resume the run only once the
            // matching one has moved past its value here.
            run->frameBegan = Time::frameCount();
            run->fixedBegan = fixedSteps_;
            run->endOfFrameBegan = endOfFrames_;
            run->waitBegan =
                run->wait.kind == WaitRequest::Kind::RealSeconds ? Time::realtimeSinceStartupAsDouble() : ClockOf(*run);
            return;
        }
        if (!awaited.IsValid()) {
            // Nothing to wait for (an empty routine or handle, or a start that was refused): one frame, as every
            // wait resumes in a later frame.
            run->wait = WaitRequest{};
            run->frameBegan = Time::frameCount();
            return;
        }
        if (awaited.IsCompleted()) continue;  // already over: go on at once
        // A stopped or refused run never completes, so the waiter waits until it is itself ended.
        run->waitingFor = awaited;
        // Registered weakly, so the awaited run does not keep its waiters alive.
        if (awaited.IsRunning()) awaited.run()->waiters.push_back(run);
        return;
    }
}

// Ends a run once; a second call finds it no longer Running and returns.
void RoutineScheduler::Finish(const std::shared_ptr<RoutineRun>& run, RoutineRun::State state) {
    if (run->state != RoutineRun::State::Running) return;
    // Set before Release, so that destructors calling back into the scheduler find the run already
    // ended.
    run->state = state;
    run->waitingFor = {};
    compactPending_ = true;
    Release(*run);
    std::vector<std::weak_ptr<RoutineRun>> waiters;
    waiters.swap(run->waiters);
    if (state != RoutineRun::State::Completed) return;
    for (const auto& weak : waiters) {
        auto waiter = weak.lock();
        // Resuming one waiter may stop the next, so each is checked again just before its turn.
        if (!waiter || waiter->state != RoutineRun::State::Running || waiter->waitingFor.run() != run) continue;
        waiter->waitingFor = {};
        // Resumed here rather than in the next pass: a parent goes on in the same frame in which
        // its child ends.
        Resume(waiter);
    }
}

void RoutineScheduler::Release(RoutineRun& run) {
    // A routine stopped from inside its own step keeps its frame until the step returns (Resume lets go then).
    if (run.routine.IsValid() && !run.routine.promise().resuming) {
        run.wait = WaitRequest{};  // a predicate may hold references into the routine
        // Moved to a local first, so run.routine is already empty when the coroutine's destructors
        // run and a nested Release finds nothing to do.
        Routine routine = std::move(run.routine);
        run.routine = {};
        routine = {};  // the frame goes here unless a holder keeps the routine
    }
}

double RoutineScheduler::ClockOf(const RoutineRun& run) const {
    if (!run.hosted && run.segment == Segment::RealtimeUpdate) return Time::realtimeSinceStartupAsDouble();
    return Time::timeAsDouble();
}

bool RoutineScheduler::IsReady(RoutineRun& run) const {
    if (run.waitingFor.IsValid()) return false;  // resumed when what it waits for completes
    // A wait begun in frame 10 ends in frame 11 at the earliest, even one of zero seconds.
    if (Time::frameCount() <= run.frameBegan) return false;
    // A little slack, so that a wait of exactly N frame steps ends on the Nth despite rounding.
    constexpr double SLACK = 1e-6;
    switch (run.wait.kind) {
        case WaitRequest::Kind::NextFrame:
            return true;
        case WaitRequest::Kind::Seconds:
            // Ten steps of 0.1 can add up to 0.9999999999999999; the slack lets that end a wait of
            // 1.0.
            return ClockOf(run) - run.waitBegan + SLACK >= run.wait.seconds;
        case WaitRequest::Kind::RealSeconds:
            return Time::realtimeSinceStartupAsDouble() - run.waitBegan + SLACK >= run.wait.seconds;
        case WaitRequest::Kind::Until:
            // An empty predicate keeps Until waiting for good, while While ends in the next frame.
            return run.wait.predicate && run.wait.predicate();
        case WaitRequest::Kind::While:
            return !run.wait.predicate || !run.wait.predicate();
        case WaitRequest::Kind::EndOfFrame:
        case WaitRequest::Kind::FixedStep:
            return false;
    }
    return false;
}

void RoutineScheduler::StepFrame() {
    // Runs started during this pass wait at least until the next frame: the pass ends where the list ended.
    const size_t count = runs_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy of the pointer, since Resume may add runs and move the list's storage.
        std::shared_ptr<RoutineRun> run = runs_[i];
        if (run->state != RoutineRun::State::Running) continue;
        if (run->hosted && !run->host) {
            Finish(run, RoutineRun::State::Stopped);
            continue;
        }
        bool ready = false;
        try {
            // IsReady may call a wait's predicate. If it throws, that run alone ends and the pass
            // goes on.
            ready = IsReady(*run);
        } catch (const std::exception& e) {
            LogError(*run, e.what());
            Finish(run, RoutineRun::State::Stopped);
            continue;
        } catch (...) {
            LogError(*run, "unknown exception");
            Finish(run, RoutineRun::State::Stopped);
            continue;
        }
        if (ready) Resume(run);
    }
    Compact();
}

void RoutineScheduler::StepFixed() {
    // Counted before the pass: a run that yields a fixed wait during step 5 records 5, is passed
    // over while the count is 5 and resumes in step 6. StepEndOfFrame counts the same way.
    ++fixedSteps_;
    const size_t count = runs_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineRun> run = runs_[i];
        if (run->state == RoutineRun::State::Running && !run->waitingFor.IsValid() &&
            run->wait.kind == WaitRequest::Kind::FixedStep && run->fixedBegan < fixedSteps_) {
            Resume(run);
        }
    }
}

void RoutineScheduler::StepEndOfFrame() {
    ++endOfFrames_;
    const size_t count = runs_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineRun> run = runs_[i];
        if (run->state == RoutineRun::State::Running && !run->waitingFor.IsValid() &&
            run->wait.kind == WaitRequest::Kind::EndOfFrame && run->endOfFrameBegan < endOfFrames_) {
            Resume(run);
        }
    }
    Compact();
}

void RoutineScheduler::Stop(const Coroutine& handle) {
    if (handle.IsRunning()) Finish(handle.run(), RoutineRun::State::Stopped);
}

void RoutineScheduler::Stop(Component& host, const Routine& routine) {
    const auto runs = host.hostedRuns_;  // a snapshot: stopping may start others
    for (const auto& weak : runs) {
        auto run = weak.lock();
        if (run && run->state == RoutineRun::State::Running && run->routine == routine) {
            Finish(run, RoutineRun::State::Stopped);
        }
    }
}

void RoutineScheduler::StopAll(Component& host) {
    if (host.hostedRuns_.empty()) return;
    std::vector<std::weak_ptr<RoutineRun>> runs;
    // Swapped out, so the loop walks a list that nobody else changes. Runs started on the host by
    // these stops land in the new list and are not stopped.
    runs.swap(host.hostedRuns_);
    for (const auto& weak : runs) {
        auto run = weak.lock();
        if (run && run->state == RoutineRun::State::Running && run->hostPtr == &host) {
            Finish(run, RoutineRun::State::Stopped);
        }
    }
    // The list's storage goes back to the host (pooled objects stop and start again all the time), unless a stop
    // started something there meanwhile.
    if (host.hostedRuns_.empty()) {
        // clear keeps the capacity, so the swap hands back an empty list with its storage.
        runs.clear();
        host.hostedRuns_.swap(runs);
    }
}

size_t RoutineScheduler::StopTag(std::string_view tag) {
    size_t stopped = 0;
    // The size is read on each turn, so runs added by a stop are checked too. An empty tag matches
    // the hostless runs started without one.
    for (size_t i = 0; i < runs_.size(); ++i) {
        auto run = runs_[i];
        if (run->state == RoutineRun::State::Running && !run->hosted && run->tag == tag) {
            Finish(run, RoutineRun::State::Stopped);
            ++stopped;
        }
    }
    return stopped;
}

size_t RoutineScheduler::StopAllGlobal() {
    size_t stopped = 0;
    for (size_t i = 0; i < runs_.size(); ++i) {
        auto run = runs_[i];
        if (run->state == RoutineRun::State::Running && !run->hosted) {
            Finish(run, RoutineRun::State::Stopped);
            ++stopped;
        }
    }
    return stopped;
}

size_t RoutineScheduler::runningCount() const {
    // Counted by state, since ended runs stay in the list until Compact.
    return static_cast<size_t>(std::count_if(runs_.begin(), runs_.end(),
                                             [](const auto& r) { return r->state == RoutineRun::State::Running; }));
}

// Called at the end of a pass, because erasing in the middle would shift the indices. The order of
// the remaining runs is kept.
void RoutineScheduler::Compact() {
    if (!compactPending_) return;
    compactPending_ = false;
    std::erase_if(runs_, [](const std::shared_ptr<RoutineRun>& r) { return r->state != RoutineRun::State::Running; });
}

void RoutineScheduler::LogError(const RoutineRun& run, const char* what) const {
    if (run.hosted) {
        // The host may be gone by the time its routine throws; the message then shows "?" for it.
        const Component* host = run.host.get();
        const std::string name = host ? host->name() : std::string("?");
        const std::string type = host ? host->GetType().FullName() : std::string("?");
        Debug::LogError(fmt::format("Routine of {} on \"{}\" threw: {}", type, name, what), name);
    } else {
        Debug::LogError(fmt::format("Routine{} threw: {}", run.tag.empty() ? "" : " \"" + run.tag + "\"", what));
    }
}

}  // namespace platform
