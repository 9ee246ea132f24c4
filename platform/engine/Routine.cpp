/*
 * Keeps a coroutine in one shared Frame, so the last Routine copy to go destroys it.
 */
#include "platform/engine/Routine.h"

namespace platform {

struct Routine::Frame {
    Handle handle;
    explicit Frame(Handle h) : handle(h) {}
    ~Frame() {
        if (handle) handle.destroy();
    }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
};

Routine::Routine(Handle handle) : frame_(std::allocate_shared<Frame>(BlockPool::Allocator<Frame>(), handle)) {}

bool Routine::IsDone() const { return frame_ && frame_->handle.done(); }

// Needs a valid Routine: unlike IsDone and handle, it does not check for an empty one.
Routine::promise_type& Routine::promise() const { return frame_->handle.promise(); }

Routine::Handle Routine::handle() const { return frame_ ? frame_->handle : Handle{}; }

}  // namespace platform
