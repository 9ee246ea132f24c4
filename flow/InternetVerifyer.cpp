/*
 * Turns the engine's reachability status into yes or no answers. Start subscribes to status
 * changes and asks for a check unless the status is already verified; OnDestroy unsubscribes. The
 * callback query answers inside the call when verified and otherwise hands the callback to
 * AnswerLater.
 */
#include "flow/InternetVerifyer.h"

#include <stdexcept>

#include "platform/engine/Timing.h"
#include "platform/engine/YieldInstruction.h"

void InternetVerifyer::Start() {
    statusHandler_ = platform::Reachability::AddStatusChanged(
        [self = platform::WeakRef<InternetVerifyer>(this)](platform::ReachabilityStatus status) {
            if (self) self->netStatusChanged(static_cast<int>(status));
        });
    if (platform::Reachability::status() != platform::ReachabilityStatus::Verified) {
        platform::Reachability::ForceReverification();
    }
}

void InternetVerifyer::OnDestroy() {
    // Zero means no handler is held, as when the component is destroyed before Start ran.
    if (statusHandler_ != 0) platform::Reachability::RemoveStatusChanged(statusHandler_);
    statusHandler_ = 0;
}

bool InternetVerifyer::IsConnected() const {
    return platform::Reachability::status() == platform::ReachabilityStatus::Verified;
}

void InternetVerifyer::IsConnected(std::function<void(bool)> callback) {
    const platform::ReachabilityStatus status = platform::Reachability::status();
    if (status == platform::ReachabilityStatus::Verified) {
        if (callback) callback(true);
        return;
    }
    // A check already pending is left to finish rather than started again.
    if (status != platform::ReachabilityStatus::PendingVerification) platform::Reachability::ForceReverification();
    (void)platform::Timing::RunCoroutine(AnswerLater(std::move(callback)));
}

platform::Routine InternetVerifyer::AnswerLater(std::function<void(bool)> callback) {
    // Waits are named locals: this compiler destroys a temporary in a co_yield expression twice.
    const platform::WaitForSeconds delay(ANSWER_DELAY_SEC);
    co_yield delay;
    // The status is read after the wait: a check that is pending at the query and verified 0.4
    // seconds later still answers at one second, with true.
    if (callback) callback(platform::Reachability::status() == platform::ReachabilityStatus::Verified);
}

void InternetVerifyer::forceReverification() { platform::Reachability::ForceReverification(); }

platform::Routine InternetVerifyer::waitForNetwork() {
    const platform::WaitForEndOfFrame endOfFrame;
    co_yield endOfFrame;
    const platform::WaitUntil verified(
        [] { return platform::Reachability::status() == platform::ReachabilityStatus::Verified; });
    co_yield verified;
}

void InternetVerifyer::netStatusChanged(int newStatus) {
    // 0 and 4 pass; -1 and 5 throw.
    if (newStatus < 0 || newStatus > 4) throw std::out_of_range("newStatus");
}
