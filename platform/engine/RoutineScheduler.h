#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Segment.h"
#include "platform/engine/WeakRef.h"

namespace platform {

class Component;

// One run of a routine: on a host component, or in a segment of the global scheduler with a tag.
struct RoutineRun {
    enum class State { Running, Completed, Stopped };
    Routine routine;
    WeakRef<Component> host;
    const Component* hostPtr = nullptr;  // for matching while the host is being destroyed
    bool hosted = false;
    Segment segment = Segment::Update;
    std::string tag;
    State state = State::Running;

    // The wait in progress.
    WaitRequest wait;
    double waitBegan = 0.0;                          // on the run's clock
    int64_t frameBegan = 0;                          // frame count when the wait began
    uint64_t fixedBegan = 0;                         // fixed-step count when the wait began
    uint64_t endOfFrameBegan = 0;                    // end-of-frame count when the wait began
    Coroutine waitingFor;                            // a nested or yielded run to wait for
    std::vector<std::weak_ptr<RoutineRun>> waiters;  // runs waiting for this one
};

// Runs every routine of one engine. Per frame it resumes, in start order, the runs whose wait is over: in the
// FixedStep stage those waiting for the fixed step, in the Routines stage those waiting for the next frame,
// seconds or a predicate, in the EndOfFrame stage those waiting for the end of the frame. A run that finishes
// resumes the runs waiting for it at once. An exception thrown by a routine ends it and is logged with its host.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. A routine already running elsewhere is taken over: its
    // earlier run is stopped. An empty or finished routine answers a handle that is already completed.
    [[nodiscard]] Coroutine Start(Component& host, Routine routine);
    [[nodiscard]] Coroutine Start(Routine routine, Segment segment, std::string tag);

    // Stopped runs never resume and never count as completed; the routine object stays as it was. A run that
    // ends lets go of its routine at once, so the coroutine frame (unless a holder keeps the routine) goes before
    // the memory of its host. Stopping the runs of one host looks only at that host's runs.
    void Stop(const Coroutine& run);
    void Stop(Component& host, const Routine& routine);
    void StopAll(Component& host);
    size_t StopTag(std::string_view tag);
    size_t StopAllGlobal();

    void StepFixed();
    void StepFrame();
    void StepEndOfFrame();

    size_t runningCount() const;

private:
    void Resume(const std::shared_ptr<RoutineRun>& run);
    void Finish(const std::shared_ptr<RoutineRun>& run, RoutineRun::State state);
    bool IsReady(RoutineRun& run) const;
    double ClockOf(const RoutineRun& run) const;
    Coroutine Launch(std::shared_ptr<RoutineRun> run);
    void Compact();
    void Release(RoutineRun& run);
    void LogError(const RoutineRun& run, const char* what) const;

    std::vector<std::shared_ptr<RoutineRun>> runs_;  // start order
    uint64_t fixedSteps_ = 0;
    uint64_t endOfFrames_ = 0;
    bool compactPending_ = false;
};

}  // namespace platform
