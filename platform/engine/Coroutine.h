#pragma once

#include <memory>

namespace platform {

struct RoutineRun;

// The engine's handle of one run of a routine, answered by StartCoroutine and Timing::RunCoroutine. Copies refer
// to the same run. An empty handle (a start that was refused) is not running.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineRun> run) : run_(std::move(run)) {}

    bool IsValid() const { return run_ != nullptr; }
    explicit operator bool() const { return IsValid(); }
    // Still waiting or running: neither finished, stopped nor ended with its host.
    bool IsRunning() const;
    // Ran to its end (not stopped).
    bool IsCompleted() const;
    bool operator==(const Coroutine& o) const { return run_ == o.run_; }

    const std::shared_ptr<RoutineRun>& run() const { return run_; }

private:
    std::shared_ptr<RoutineRun> run_;
};

}  // namespace platform
