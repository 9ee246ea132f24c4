/*
 * Keeps a last-in, first-out stack of back actions and runs the top one when Escape goes down.
 * Update and the static methods reach the same state through State(), which swaps in an empty one
 * when the engine's serial changes. While the lock count is above zero a press is dropped, not
 * queued, but the stack can still be changed.
 */
#include "Tessary/Window/AndroidBack.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"

namespace Tessary::Window {

namespace {

struct BackState {
    uint64_t engine = 0;
    std::vector<AndroidBack::Action> stack;
    bool locked = false;
    int lockedCount = 0;
};

// The state of the current engine; a new engine finds it empty.
BackState& State() {
    static BackState state;
    const uint64_t serial = platform::Engine::Get().serial();
    if (state.engine != serial) {
        state = BackState{};
        state.engine = serial;
        // Reserved after the reset, because the assignment replaces the vector; the stack can
        // still grow past 10.
        state.stack.reserve(10);
    }
    return state;
}

}  // namespace

AndroidBack::AndroidBack() = default;

void AndroidBack::Update() {
    if (!platform::Input::GetKeyDown(platform::KeyCode::Escape)) return;
    BackState& state = State();
    if (state.locked || state.stack.empty()) return;
    const Action top = state.stack.back();  // kept: the action may pop itself
    // The pointer and the function it holds may each be empty; such an entry does nothing and
    // stays on top.
    if (top && *top) (*top)();
}

void AndroidBack::Push(Action action) { State().stack.push_back(std::move(action)); }

void AndroidBack::Pop() {
    BackState& state = State();
    if (!state.stack.empty()) state.stack.pop_back();
}

void AndroidBack::Pop(const Action& action) {
    (void)action;
    Pop();
}

void AndroidBack::PopIf(const Action& action) {
    BackState& state = State();
    // Shared pointers compare by address, so another Action wrapping the same function does not
    // match.
    if (!state.stack.empty() && state.stack.back() == action) state.stack.pop_back();
}

void AndroidBack::Remove(const Action& action) {
    BackState& state = State();
    const auto it = std::find(state.stack.rbegin(), state.stack.rend(), action);
    // The search starts at the top, so the uppermost duplicate goes. base() points one place past
    // the reverse iterator's element, hence std::next: in [A, B, A], removing A erases index 2.
    if (it != state.stack.rend()) state.stack.erase(std::next(it).base());
}

AndroidBack::Action AndroidBack::Peek() {
    BackState& state = State();
    return state.stack.empty() ? nullptr : state.stack.back();
}

void AndroidBack::SetLock(bool isOn) {
    BackState& state = State();
    state.lockedCount = isOn ? state.lockedCount + 1 : std::max(0, state.lockedCount - 1);
    state.locked = state.lockedCount > 0;
}

void AndroidBack::Clear() {
    BackState& state = State();
    state.stack.clear();
    state.lockedCount = 0;
    state.locked = false;
}

size_t AndroidBack::count() { return State().stack.size(); }

bool AndroidBack::locked() { return State().locked; }

}  // namespace Tessary::Window
