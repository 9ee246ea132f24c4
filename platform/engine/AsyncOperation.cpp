#include "platform/engine/AsyncOperation.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace platform {

void AsyncOperation::OnCompleted(Callback callback) {
    if (!callback) {
        return;
    }
    if (done_) {
        Invoke(callback, *this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void AsyncOperation::SetProgress(float value) {
    if (done_) {
        return;
    }
    // NaN compares false both ways; treat it as no progress rather than poisoning the value.
    progress_ = value >= 0.0f ? std::min(value, 1.0f) : 0.0f;
}

void AsyncOperation::Complete() {
    if (done_) {
        return;
    }
    progress_ = 1.0f;
    Finish();
}

void AsyncOperation::Fail(std::string_view reason) {
    if (done_) {
        return;
    }
    failed_ = true;
    error_ = reason.empty() ? std::string("operation failed") : std::string(reason);
    Finish();
}

void AsyncOperation::Finish() {
    done_ = true;
    // Taken out first: a callback may add another callback, which then runs at once.
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (const auto& callback : callbacks) {
        Invoke(callback, *this);
    }
}

void AsyncOperation::Invoke(const Callback& callback, AsyncOperation& op) {
    try {
        callback(op);
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("async operation completion callback threw: {}", e.what()));
    } catch (...) {
        Debug::LogError("async operation completion callback threw an unknown exception");
    }
}

}  // namespace platform
