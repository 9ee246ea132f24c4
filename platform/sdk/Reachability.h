#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

enum class ReachabilityStatus { Offline = 0, PendingVerification = 1, Error = 2, Mismatch = 3, Verified = 4 };

// Whether the internet can be reached, checked against the probe page of ReachabilitySettings with an HTTPS
// request on a worker thread (short time-out, no redirects followed). Answers go into a queue that a frame system
// drains at the engine-services stage, so status changes and callbacks always arrive on the main thread, between
// components' updates. A verification forced while one runs joins it.
//
// Tests switch the network off with SetManual(true): verifications are then counted and wait for Answer().
class Reachability {
public:
    using StatusHandler = std::function<void(ReachabilityStatus)>;
    using HandlerId = uint64_t;

    static ReachabilityStatus status();
    // Starts a verification (status becomes pending), unless one runs already.
    static void ForceReverification();
    static HandlerId AddStatusChanged(StatusHandler handler);
    static void RemoveStatusChanged(HandlerId id);

    // One GET of `url` (HTTPS only): the callback gets whether it succeeded, on the main thread.
    static void Request(std::string url, std::function<void(bool ok)> callback);

    // --- tests ---
    static void SetManual(bool manual);
    static bool manual();
    // Manual mode: answers the running verification (delivered at the next engine-services stage).
    static void Answer(ReachabilityStatus status);
    // Manual mode: answers the oldest waiting Request.
    static void AnswerRequest(bool ok);
    // Verifications started since the engine was built.
    static size_t verificationCount();

    // The frame system: delivers the answers that arrived.
    static void Step();

private:
    static void Attach();
};

}  // namespace platform
