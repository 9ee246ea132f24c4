#pragma once

#include <utility>

namespace platform {

// Runs a step when the scope ends, however it ends: the engine restores its own flags with it, so that nothing a
// hook throws can leave the engine thinking it is still busy.
template <class F>
class ScopeExit {
public:
    explicit ScopeExit(F step) : step_(std::move(step)) {}
    ~ScopeExit() { step_(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F step_;
};

}  // namespace platform
