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
    if (status != platform::ReachabilityStatus::PendingVerification) platform::Reachability::ForceReverification();
    platform::Timing::RunCoroutine(AnswerLater(std::move(callback)));
}

platform::Routine InternetVerifyer::AnswerLater(std::function<void(bool)> callback) {
    co_yield platform::WaitForSeconds(ANSWER_DELAY_SEC);
    if (callback) callback(platform::Reachability::status() == platform::ReachabilityStatus::Verified);
}

void InternetVerifyer::forceReverification() { platform::Reachability::ForceReverification(); }

platform::Routine InternetVerifyer::waitForNetwork() {
    co_yield platform::WaitForEndOfFrame();
    co_yield platform::WaitUntil(
        [] { return platform::Reachability::status() == platform::ReachabilityStatus::Verified; });
}

void InternetVerifyer::netStatusChanged(int newStatus) {
    if (newStatus < 0 || newStatus > 4) throw std::out_of_range("newStatus");
}
