#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A passive long-running operation (a scene load, an asset unload). Whoever drives it advances its progress and
// finishes it; whoever waits on it reads isDone or registers a completion callback. Operations are shared between
// driver and waiters, so they are handed out as std::shared_ptr<AsyncOperation>.
class AsyncOperation {
public:
    using Callback = std::function<void(AsyncOperation&)>;

    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    // 0..1; a finished operation reads 1 when it succeeded and keeps its last progress when it failed.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool succeeded() const { return done_ && !failed_; }
    bool failed() const { return failed_; }
    // Why it failed; empty while running and after success.
    const std::string& error() const { return error_; }

    // Scene loads hold at 0.9 while this is false; other operations ignore it.
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void allowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

    // Runs once when the operation finishes, or at once when it already has. A callback that throws is logged and
    // the remaining callbacks still run.
    void OnCompleted(Callback callback);

    // Driver side. Progress is clamped to 0..1 and ignored once done; finishing twice does nothing.
    void SetProgress(float value);
    void Complete();
    void Fail(std::string_view reason);

private:
    void Finish();
    static void Invoke(const Callback& callback, AsyncOperation& op);

    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    bool allowSceneActivation_ = true;
    std::string error_;
    std::vector<Callback> callbacks_;
};

}  // namespace platform
